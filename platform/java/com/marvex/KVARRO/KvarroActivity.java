package com.marvex.KVARRO;

import platform.testing.TestControl;

/** Stand-in of the publisher edition's activity: records the publisher analytics calls. */
public final class KvarroActivity {
    private static final String CLS = "KvarroActivity";

    private KvarroActivity() {}

    public static void briskoLogin(String mid, boolean guest, String profile) {
        TestControl.record(CLS, "briskoLogin", mid, guest, profile);
    }

    public static void briskoUpdateProfile(String profile) {
        TestControl.record(CLS, "briskoUpdateProfile", profile);
    }

    public static void briskoCustomEvent(String name, String json) {
        TestControl.record(CLS, "briskoCustomEvent", name, json);
    }

    public static void setIgnorePauseBrisko() {
        TestControl.record(CLS, "setIgnorePauseBrisko");
    }
}
