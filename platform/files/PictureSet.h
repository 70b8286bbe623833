// PictureSet: installs a placeholder picture set (what tovra_pictures writes: a folder whose
// files/ holds pictures and fonts by their relative asset paths) into a package, under
// "preload/files/", where the asset lookup finds packaged copies. Copy mode lays real files out as
// a package holds them (the desktop host); link mode hard-links each file into real folders (the
// tests, which make many packages; a copy where the set lies on another file system), so every
// packaged file really lies inside the package, as the package reader demands. A file the
// package already holds under the same name stays unless it is older than the set's or of
// another size (copy mode) or at all (link mode). Any thread, one
// install per package at a time; an install cut short leaves whole files only in copy mode
// (each is written to a temporary name and renamed), and a rerun completes it.
#pragma once

#include <string>

namespace platform {

class PictureSet {
public:
    enum class Mode { Copy, Link };

    struct Result {
        bool ok = false;
        int installed = 0;  // files copied or linked
        int kept = 0;       // files already in place
        std::string error;
    };

    // setDir: the folder holding files/ (and pictures.list); packageRoot: the package folder.
    static Result install(const std::string& setDir, const std::string& packageRoot, Mode mode);

    // Where the picture set's files go inside a package.
    static constexpr const char* kPackagedFolder = "preload/files/";
};

}  // namespace platform
