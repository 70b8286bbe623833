package net.dravo.tarnix.payment.migration;

/** The account to migrate from, as a migration request names it. */
public class MigrationVerifyResult {
    private final String migrationToken;
    private final String sourceUuid;
    private final String sourceXuid;

    public MigrationVerifyResult(String migrationToken, String sourceUuid, String sourceXuid) {
        this.migrationToken = migrationToken;
        this.sourceUuid = sourceUuid;
        this.sourceXuid = sourceXuid;
    }

    public String getMigrationToken() {
        return migrationToken;
    }

    public String getSourceUuid() {
        return sourceUuid;
    }

    public String getSourceXuid() {
        return sourceXuid;
    }
}
