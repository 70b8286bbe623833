package platform.testing;

/**
 * How a stand-in SDK service answers one request, scripted through TestControl under the key
 * "Service.method". Scripts:
 *   (none)                    succeed once with the method's default values
 *   "ok" or "ok:v1|v2|..."    succeed with these values ("~" is null, an empty slot keeps
 *                             the default)
 *   "fail:code" or "fail:code:message"   fail ("~" as the message is null)
 *   "never"                   do not answer
 * A leading "twice " answers twice. Answers are queued with TestControl.post, so they arrive
 * after the requesting call has returned.
 */
public final class Answer {
    /** Receives a failure answer. */
    public interface Failure {
        void fail(int code, String message);
    }

    private final boolean never;
    private final boolean fail;
    private final int times;
    private final int code;
    private final String message;
    private final String[] values;

    private Answer(String script) {
        String s = script == null ? "" : script.trim();
        int n = 1;
        if (s.startsWith("twice ")) {
            n = 2;
            s = s.substring(6).trim();
        }
        times = n;
        never = s.equals("never");
        fail = s.startsWith("fail");
        String[] vals = new String[0];
        int c = 0;
        String m = null;
        if (fail) {
            String[] parts = s.split(":", 3);
            c = parts.length > 1 ? Integer.parseInt(parts[1].trim()) : 0;
            m = parts.length > 2 ? nullable(parts[2]) : null;
        } else if (s.startsWith("ok:")) {
            vals = s.substring(3).split("\\|", -1);
        }
        code = c;
        message = m;
        values = vals;
    }

    /** The scripted answer of cls.method (default success when none is scripted). */
    public static Answer of(String cls, String method) {
        return new Answer(TestControl.answer(cls + "." + method));
    }

    private static String nullable(String v) {
        return "~".equals(v) ? null : v;
    }

    public boolean fails() {
        return fail;
    }

    /** Value i, or `fallback` when not scripted; "~" gives null. */
    public String text(int i, String fallback) {
        if (i >= values.length || values[i].isEmpty()) return fallback;
        return nullable(values[i]);
    }

    public long number(int i, long fallback) {
        String v = text(i, null);
        return v == null ? fallback : Long.parseLong(v.trim());
    }

    public double decimal(int i, double fallback) {
        String v = text(i, null);
        return v == null ? fallback : Double.parseDouble(v.trim());
    }

    public boolean flag(int i, boolean fallback) {
        String v = text(i, null);
        return v == null ? fallback : Boolean.parseBoolean(v.trim());
    }

    /** Queues the answer: `success` or the failure, as often as scripted, or nothing. */
    public void post(Runnable success, Failure failure) {
        if (never) return;
        for (int i = 0; i < times; i++) {
            if (fail) {
                TestControl.post(() -> failure.fail(code, message));
            } else {
                TestControl.post(success);
            }
        }
    }

    /** Queues a success-only answer (requests without a failure path). */
    public void post(Runnable success) {
        post(success, (c, m) -> {});
    }
}
