package platform.testing;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Calls every native method of the given classes once, with null, 0 and false arguments, on
 * a fresh instance, so the JVM binds each to the native library's export. Returns the
 * "Class.method" names the JVM could not bind (UnsatisfiedLinkError), and the classes it
 * could not load or instantiate, one per line; "" when all bound.
 */
public final class NativeLinks {
    private NativeLinks() {}

    public static String unbound(String[] classNames) {
        List<String> missing = new ArrayList<>();
        for (String name : classNames) {
            Object target;
            Class<?> cls;
            try {
                cls = Class.forName(name);
                target = cls.getDeclaredConstructor().newInstance();
            } catch (ReflectiveOperationException | LinkageError e) {
                missing.add(name + " (" + e + ")");
                continue;
            }
            for (Method m : cls.getDeclaredMethods()) {
                if (!Modifier.isNative(m.getModifiers())) continue;
                m.setAccessible(true);
                Class<?>[] types = m.getParameterTypes();
                Object[] args = new Object[types.length];
                for (int i = 0; i < types.length; i++) args[i] = neutral(types[i]);
                try {
                    m.invoke(Modifier.isStatic(m.getModifiers()) ? null : target, args);
                } catch (InvocationTargetException e) {
                    if (e.getCause() instanceof UnsatisfiedLinkError) missing.add(name + "." + m.getName());
                } catch (IllegalAccessException e) {
                    missing.add(name + "." + m.getName() + " (" + e + ")");
                }
            }
        }
        return String.join("\n", missing);
    }

    private static Object neutral(Class<?> t) {
        if (!t.isPrimitive()) return null;
        if (t == boolean.class) return false;
        if (t == long.class) return 0L;
        if (t == double.class) return 0.0;
        if (t == float.class) return 0.0f;
        if (t == char.class) return '\0';
        if (t == byte.class) return (byte) 0;
        if (t == short.class) return (short) 0;
        return 0;
    }
}
