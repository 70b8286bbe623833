// The outcome of checking a migration code and password: the four values of a
// MigrationVerifyResult.
#pragma once

#include "bridge/MigrationVerifyResult.h"

namespace tarnix {

class MigrationCodeVerifyResult : public MigrationVerifyResult {
public:
    MigrationCodeVerifyResult() = default;
    explicit MigrationCodeVerifyResult(const MigrationVerifyResult& result) : MigrationVerifyResult(result) {}
    MigrationCodeVerifyResult(std::string migrationToken, std::string sourceUUID, std::string sourceXUID, Balance balance)
        : MigrationVerifyResult(std::move(migrationToken), std::move(sourceUUID), std::move(sourceXUID), balance) {}
};

}  // namespace tarnix
