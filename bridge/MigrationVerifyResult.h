// The outcome of checking an account to migrate from: the migration token, the source
// account's UUID and user identifier, and its balance.
#pragma once

#include <string>

#include "bridge/Balance.h"

namespace tarnix {

class MigrationVerifyResult {
public:
    MigrationVerifyResult() = default;
    MigrationVerifyResult(std::string migrationToken, std::string sourceUUID, std::string sourceXUID, Balance balance)
        : migrationToken_(std::move(migrationToken)), sourceUUID_(std::move(sourceUUID)), sourceXUID_(std::move(sourceXUID)) {
        balance_.copy(balance);
    }
    MigrationVerifyResult(const MigrationVerifyResult&) = default;
    MigrationVerifyResult& operator=(const MigrationVerifyResult&) = default;
    virtual ~MigrationVerifyResult() = default;

    std::string migrationToken() const { return migrationToken_; }
    std::string sourceUUID() const { return sourceUUID_; }
    std::string sourceXUID() const { return sourceXUID_; }
    Balance balance() { return balance_; }

private:
    std::string migrationToken_;
    std::string sourceUUID_;
    std::string sourceXUID_;
    Balance balance_;
};

}  // namespace tarnix
