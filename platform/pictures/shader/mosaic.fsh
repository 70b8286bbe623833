// The sprite's texture in square blocks of u_mosaicLevel texels over a texture of u_texSize
// texels: every fragment of a block takes the colour at the block's centre.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_mosaicLevel;
uniform vec2 u_texSize;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    float level = max(float(u_mosaicLevel), 1.0);
    vec2 texel = v_texCoord * u_texSize;
    vec2 block = (floor(texel / level) + 0.5) * level;
    gl_FragColor = texture2D(u_texture, block / u_texSize) * v_color;
}
