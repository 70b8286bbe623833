package platform.testing;

/** The platform's settings store, as the stand-in activity reaches it from Java. */
public final class NativeSettings {
    private NativeSettings() {}

    /** The stored keys that begin with `prefix`, in sorted order. */
    public static native String[] keysWithPrefix(String prefix);

    /** Removes the stored keys that begin with `prefix`; false when the file could not be written. */
    public static native boolean removeKeysWithPrefix(String prefix);
}
