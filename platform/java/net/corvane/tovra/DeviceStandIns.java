package net.corvane.tovra;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Map;
import java.util.TreeMap;

import net.corvane.tovra.imagepicker.CropActivity;
import net.corvane.tovra.imagepicker.PictureSelectActivity;
import net.corvane.tovra.imagepicker.WallpaperSelectActivity;
import platform.testing.TestControl;

/**
 * The activity's device services: gallery picks, local notifications (a pending set by id) and
 * the clipboard. Calls are recorded under "TovraActivity". A pick answers after the call has
 * returned: the answer scripted under "TovraActivity.<pick method>" is the chosen file's path,
 * which the stand-in writes as a real PNG picture (for a wallpaper also its "<name>_m.png"
 * companion) before handing it to the picker's native callback; with no answer the pick is
 * cancelled and "" is sent.
 */
public final class DeviceStandIns {
    private static final String CLS = "TovraActivity";
    private static final Map<Integer, String> notifications = new TreeMap<>();
    private static String pasteboard = "";
    /** A 2 x 2 RGBA picture, as a gallery hands over a photo. */
    private static final byte[] PICKED_PNG = java.util.Base64.getDecoder().decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAFElEQVR4nGM4EaDxXyPgxH8GGAMATXQI/S28mRgAAAAASUVORK5CYII=");

    private DeviceStandIns() {}

    /** The activity's creation: the core starts its audio and takes the asset manager. */
    static void onCreate(TovraActivity activity) {
        try {
            TovraActivity.setupLocalStorage(activity, new PackageAssetManager());
        } catch (UnsatisfiedLinkError e) {
            // No core library loaded (Java-only use of the stand-ins).
        }
    }

    static void pick(String method) {
        TestControl.record(CLS, method);
        final String path = TestControl.answer(CLS + "." + method);
        TestControl.post(() -> {
            String chosen = path == null ? "" : path;
            if (!chosen.isEmpty()) {
                write(chosen);
                if (method.endsWith("Wallpaper")) write(companion(chosen));
            }
            switch (method) {
                case "pickImageFromGalleryForAvatar": CropActivity.sendImgPathCallback(chosen); break;
                case "pickImageFromGalleryForWallpaper": WallpaperSelectActivity.sendImgPathCallback(chosen); break;
                default: PictureSelectActivity.sendImgPathCallback(chosen); break;
            }
        });
    }

    private static String companion(String path) {
        int dot = path.lastIndexOf('.');
        return dot > path.lastIndexOf('/') ? path.substring(0, dot) + "_m" + path.substring(dot) : path + "_m";
    }

    private static void write(String path) {
        try {
            Path p = Paths.get(path);
            if (p.getParent() != null) Files.createDirectories(p.getParent());
            Files.write(p, PICKED_PNG);
        } catch (IOException e) {
            System.err.println("DeviceStandIns: cannot write " + path + ": " + e.getMessage());
        }
    }

    static synchronized void showNotification(String text, int delay, int id) {
        TestControl.record(CLS, "showLocalNotification", text, delay, id);
        notifications.put(id, text);
    }

    static synchronized void cancelNotification(int id) {
        TestControl.record(CLS, "cancelLocalNotification", id);
        notifications.remove(id);
    }

    /** The pending notifications' ids, in order. */
    public static synchronized int[] pendingNotifications() {
        return notifications.keySet().stream().mapToInt(Integer::intValue).toArray();
    }

    static synchronized void copy(String text) {
        TestControl.record(CLS, "copyToPasteboard", text);
        pasteboard = text == null ? "" : text;
    }

    public static synchronized String pasteboard() {
        return pasteboard;
    }

    /** What the core hands over at start-up, as the activity reads it (secrets included). */
    public static String[] settings() {
        return new String[] {
            TovraActivity.getHockeyAppId(), String.valueOf(TovraActivity.getEnableBreakpad()),
            String.valueOf(TovraActivity.getEnableHockeyUpdate()), TovraActivity.getTarNixPaymentAppId(),
            TovraActivity.getTarNixPaymentAppSecret(), TovraActivity.getTarNixDevelopDomain(),
            TovraActivity.getTarNixModerationAppId(), TovraActivity.getTarNixModerationAppSecret(),
            String.valueOf(TovraActivity.isDevelopBuild()), TovraActivity.getLastUid(),
            TovraActivity.getApiEndPoint(), TovraActivity.getApiKey(),
        };
    }

    public static synchronized void reset() {
        notifications.clear();
        pasteboard = "";
    }
}
