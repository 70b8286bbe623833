// The sprite's texture where the mask is opaque, and nothing where it is clear (drawn with
// the plain alpha blend: the mask scales the alpha only).
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform sampler2D u_mask;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float mask = texture2D(u_mask, v_texCoord).a;
    gl_FragColor = vec4(color.rgb, color.a * mask);
}
