package platform.testing;

import java.util.function.IntFunction;

import net.corvane.tovra.TovraActivity;

/** Helpers the stand-in SDK services share. */
public final class StandIn {
    private StandIn() {}

    /** A setting the activity hands to the services (its config), or `fallback`. */
    public static String setting(String key, String fallback) {
        TovraActivity a = TovraActivity.getCurrent();
        String v = a != null ? a.configValue(key) : null;
        return v != null ? v : fallback;
    }

    /** The listener's class name, recorded as a request's last argument. */
    public static String listenerName(Object listener) {
        return listener == null ? null : listener.getClass().getName();
    }

    /** True when cls.method is scripted as "~": the synchronous result is null. */
    public static boolean scriptedNull(String cls, String method) {
        String key = cls + "." + method;
        return TestControl.hasAnswer(key) && (TestControl.answer(key) == null || "~".equals(TestControl.answer(key)));
    }

    /** A synchronous result: the script's text ("~" is null), else `fallback`. */
    public static String scripted(String cls, String method, String fallback) {
        String key = cls + "." + method;
        if (!TestControl.hasAnswer(key)) return fallback;
        return scriptedNull(cls, method) ? null : TestControl.answer(key);
    }

    /** A scripted flag, else `fallback`. */
    public static boolean scriptedFlag(String cls, String method, boolean fallback) {
        String v = scripted(cls, method, null);
        return v != null ? Boolean.parseBoolean(v.trim()) : fallback;
    }

    /**
     * An answer's object array from a spec of one character per element: 'n' a normal
     * element, '0' a null element, 'x' an element of a class that lacks one of the getters
     * (any other character is passed to `normal` too). "[]" is the empty array, a null spec
     * a null array.
     */
    public static Object[] array(String spec, IntFunction<Object> normal, IntFunction<Object> lacking) {
        if (spec == null) return null;
        if (spec.equals("[]")) return new Object[0];
        Object[] out = new Object[spec.length()];
        for (int i = 0; i < out.length; i++) {
            char c = spec.charAt(i);
            out[i] = c == '0' ? null : c == 'x' ? lacking.apply(i) : normal.apply(i);
        }
        return out;
    }
}
