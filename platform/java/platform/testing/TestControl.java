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
 * Deliveries run on the thread that calls deliverPending(), or, in the opt-in foreign-thread
 * mode, each on a fresh Java thread that deliverPending() waits for, so the native side's
 * hand-off from another thread can be tested. All methods are thread-safe.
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
    private static boolean foreignThread;
    private static volatile Thread deliveringFor;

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

    /** Deliveries from now on run on a fresh Java thread each (true) or on the caller's. */
    public static synchronized void setDeliverFromForeignThread(boolean on) {
        foreignThread = on;
    }

    public static synchronized boolean deliverFromForeignThread() {
        return foreignThread;
    }

    /**
     * Runs the queued deliveries in order, including those queued while it runs; returns the
     * number run. Each one has finished before the next starts.
     */
    public static int deliverPending() {
        int n = 0;
        Thread caller = Thread.currentThread();
        for (;;) {
            Runnable next;
            boolean foreign;
            synchronized (TestControl.class) {
                next = pending.poll();
                foreign = foreignThread;
            }
            if (next == null) return n;
            deliveringFor = caller;
            try {
                if (foreign) {
                    runOnForeignThread(next);
                } else {
                    next.run();
                }
            } finally {
                deliveringFor = null;
            }
            n++;
        }
    }

    private static void runOnForeignThread(Runnable delivery) {
        Thread t = new Thread(delivery, "TestControl-delivery");
        t.start();
        boolean interrupted = false;
        for (;;) {
            try {
                t.join();
                break;
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) Thread.currentThread().interrupt();
    }

    /**
     * Queues a delivery that only records ("TestControl", "probe", [label, onCallerThread]),
     * so tests can see the order and the thread of deliveries.
     */
    public static void postProbe(String label) {
        post(() -> record("TestControl", "probe", label, Thread.currentThread() == deliveringFor));
    }

    private static final List<Runnable> resetters = new ArrayList<>();

    /** Registers state of a stand-in that reset() returns to its start. */
    public static synchronized void onReset(Runnable resetter) {
        resetters.add(resetter);
    }

    /** Forgets calls, answers and pending deliveries, and resets the stand-ins' state. */
    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        pending.clear();
        foreignThread = false;
        for (Runnable r : resetters) r.run();
    }
}
