package org.json;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

import platform.testing.Json;

/**
 * Desktop stand-in of the platform's JSON object: parses a JSON object text (nested objects
 * and arrays included), answers typed lookups with defaults and writes itself back as compact
 * JSON in insertion order. Malformed text throws JSONException.
 */
public class JSONObject {
    /** The JSON null value. */
    public static final Object NULL = new Object() {
        @Override
        public String toString() {
            return "null";
        }
    };

    private final Map<String, Object> values = new LinkedHashMap<>();

    public JSONObject() {}

    public JSONObject(String text) {
        if (text == null) throw new JSONException("null text");
        Parser p = new Parser(text);
        Object v = p.value();
        p.skipSpace();
        if (!(v instanceof JSONObject) || p.pos != text.length()) throw new JSONException("not a JSON object: " + text);
        values.putAll(((JSONObject) v).values);
    }

    public JSONObject put(String key, Object value) {
        values.put(key, value == null ? NULL : value);
        return this;
    }

    public boolean has(String key) {
        return values.containsKey(key);
    }

    public Object opt(String key) {
        return values.get(key);
    }

    public String optString(String key, String fallback) {
        Object v = values.get(key);
        return v == null || v == NULL ? fallback : v.toString();
    }

    public long optLong(String key, long fallback) {
        Object v = values.get(key);
        return v instanceof Number ? ((Number) v).longValue() : fallback;
    }

    public int optInt(String key, int fallback) {
        Object v = values.get(key);
        return v instanceof Number ? ((Number) v).intValue() : fallback;
    }

    public double optDouble(String key, double fallback) {
        Object v = values.get(key);
        return v instanceof Number ? ((Number) v).doubleValue() : fallback;
    }

    public boolean optBoolean(String key, boolean fallback) {
        Object v = values.get(key);
        return v instanceof Boolean ? (Boolean) v : fallback;
    }

    @Override
    public String toString() {
        StringBuilder sb = new StringBuilder();
        write(sb, this);
        return sb.toString();
    }

    private static void write(StringBuilder sb, Object v) {
        if (v == null || v == NULL) {
            sb.append("null");
        } else if (v instanceof JSONObject) {
            sb.append('{');
            boolean first = true;
            for (Map.Entry<String, Object> e : ((JSONObject) v).values.entrySet()) {
                if (!first) sb.append(',');
                first = false;
                Json.string(sb, e.getKey());
                sb.append(':');
                write(sb, e.getValue());
            }
            sb.append('}');
        } else if (v instanceof List) {
            sb.append('[');
            boolean first = true;
            for (Object o : (List<?>) v) {
                if (!first) sb.append(',');
                first = false;
                write(sb, o);
            }
            sb.append(']');
        } else if (v instanceof Number || v instanceof Boolean) {
            sb.append(v);
        } else {
            Json.string(sb, v.toString());
        }
    }

    private static final class Parser {
        final String s;
        int pos;

        Parser(String s) {
            this.s = s;
        }

        JSONException error(String what) {
            return new JSONException(what + " at " + pos);
        }

        void skipSpace() {
            while (pos < s.length() && Character.isWhitespace(s.charAt(pos))) pos++;
        }

        char peek() {
            skipSpace();
            if (pos >= s.length()) throw error("unexpected end");
            return s.charAt(pos);
        }

        void expect(char c) {
            if (peek() != c) throw error("expected '" + c + "'");
            pos++;
        }

        Object value() {
            char c = peek();
            if (c == '{') return object();
            if (c == '[') return array();
            if (c == '"') return string();
            if (s.startsWith("true", pos)) {
                pos += 4;
                return Boolean.TRUE;
            }
            if (s.startsWith("false", pos)) {
                pos += 5;
                return Boolean.FALSE;
            }
            if (s.startsWith("null", pos)) {
                pos += 4;
                return NULL;
            }
            return number();
        }

        JSONObject object() {
            expect('{');
            JSONObject o = new JSONObject();
            if (peek() == '}') {
                pos++;
                return o;
            }
            for (;;) {
                if (peek() != '"') throw error("expected a key");
                String key = string();
                expect(':');
                o.values.put(key, value());
                char c = peek();
                pos++;
                if (c == '}') return o;
                if (c != ',') throw error("expected ',' or '}'");
            }
        }

        List<Object> array() {
            expect('[');
            List<Object> list = new ArrayList<>();
            if (peek() == ']') {
                pos++;
                return list;
            }
            for (;;) {
                list.add(value());
                char c = peek();
                pos++;
                if (c == ']') return list;
                if (c != ',') throw error("expected ',' or ']'");
            }
        }

        String string() {
            expect('"');
            StringBuilder sb = new StringBuilder();
            while (pos < s.length()) {
                char c = s.charAt(pos++);
                if (c == '"') return sb.toString();
                if (c != '\\') {
                    sb.append(c);
                    continue;
                }
                if (pos >= s.length()) break;
                char e = s.charAt(pos++);
                switch (e) {
                    case 'n': sb.append('\n'); break;
                    case 'r': sb.append('\r'); break;
                    case 't': sb.append('\t'); break;
                    case 'b': sb.append('\b'); break;
                    case 'f': sb.append('\f'); break;
                    case 'u':
                        if (pos + 4 > s.length()) throw error("short \\u escape");
                        try {
                            sb.append((char) Integer.parseInt(s.substring(pos, pos + 4), 16));
                        } catch (NumberFormatException ex) {
                            throw error("bad \\u escape");
                        }
                        pos += 4;
                        break;
                    default: sb.append(e);
                }
            }
            throw error("unterminated string");
        }

        Number number() {
            int start = pos;
            while (pos < s.length() && "+-0123456789.eE".indexOf(s.charAt(pos)) >= 0) pos++;
            String t = s.substring(start, pos);
            if (t.isEmpty()) throw error("unexpected character");
            try {
                if (t.indexOf('.') < 0 && t.indexOf('e') < 0 && t.indexOf('E') < 0) return Long.parseLong(t);
                return Double.parseDouble(t);
            } catch (NumberFormatException ex) {
                throw error("bad number");
            }
        }
    }
}
