#pragma once
// tovra::ProfileType: what a profile change sets.

namespace tovra {

enum ProfileType : int {
    PROFILE_TYPE_NAME = 1,
    PROFILE_TYPE_IMAGE = 2,   // an uploaded face picture
    PROFILE_TYPE_PRESET = 3,  // a preset face
};

}  // namespace tovra
