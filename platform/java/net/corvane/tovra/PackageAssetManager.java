package net.corvane.tovra;

/**
 * Stand-in of the platform's asset manager object that the activity hands to the native side
 * at start-up; the native side reads the packaged files itself (the host's package root).
 */
public final class PackageAssetManager {
    PackageAssetManager() {}
}
