package platform.testing;

/** A native method no library exports, so tests can see an unbound name being reported. */
public class Unbound {
    public native void nativeNowhere();
}
