package platform.testing;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Test control of the Java stand-ins: records every call the native side makes into them as
 * (class, method, arguments as JSON text), holds scripted answers by key ("Class.method"),
 * and keeps answers that are delivered later, after the requesting call has returned.
 * All methods are thread-safe.
 */
public final class TestControl {
    private TestControl() {}

    private static final class Call {
        final String cls;
        final String method;
        final String args;

        Call(String cls, String method, String args) {
            this.cls = cls;
            this.method = method;
            this.args = args;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final ArrayDeque<Runnable> pending = new ArrayDeque<>();

    // ---- recorded calls ----

    public static synchronized void record(String cls, String method, Object... args) {
        calls.add(new Call(cls, method, Json.array(args)));
    }

    public static synchronized int callCount() {
        return calls.size();
    }

    public static synchronized String callClass(int i) {
        return calls.get(i).cls;
    }

    public static synchronized String callMethod(int i) {
        return calls.get(i).method;
    }

    public static synchronized String callArgs(int i) {
        return calls.get(i).args;
    }

    /** Number of recorded calls of cls.method. */
    public static synchronized int countOf(String cls, String method) {
        int n = 0;
        for (Call c : calls) {
            if (c.cls.equals(cls) && c.method.equals(method)) n++;
        }
        return n;
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    // ---- scripted answers ----

    /** Scripts the answer of `key` ("Class.method"); a null value scripts "no value". */
    public static synchronized void setAnswer(String key, String value) {
        answers.put(key, value);
    }

    public static synchronized void clearAnswer(String key) {
        answers.remove(key);
    }

    public static synchronized void clearAnswers() {
        answers.clear();
    }

    public static synchronized boolean hasAnswer(String key) {
        return answers.containsKey(key);
    }

    /** The scripted answer, or null when none (or "no value") was scripted. */
    public static synchronized String answer(String key) {
        return answers.get(key);
    }

    // ---- delayed delivery ----

    /** Queues an answer to be delivered by deliverPending(). */
    public static synchronized void post(Runnable delivery) {
        pending.add(delivery);
    }

    public static synchronized int pendingCount() {
        return pending.size();
    }

    /** Runs the queued deliveries on the calling thread, in order; returns the number run. */
    public static int deliverPending() {
        int n = 0;
        for (;;) {
            Runnable next;
            synchronized (TestControl.class) {
                next = pending.poll();
            }
            if (next == null) return n;
            next.run();
            n++;
        }
    }

    /** Forgets calls, answers and pending deliveries. */
    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        pending.clear();
    }
}
