package net.corvane.tovra.imagepicker;

/** Stand-in of the gallery picker activity; hands the chosen path to the core. */
public final class PictureSelectActivity {
    private PictureSelectActivity() {}

    public static native void sendImgPathCallback(String path);
}
