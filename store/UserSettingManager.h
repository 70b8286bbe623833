// UserSettingManager: the player's options (fast frame rate, music, sound effects, the language
// and the platform variant of master data), loaded from the settings store when the title screen
// starts and saved when the options screen closes. Setters change only the field; nothing is
// stored until save(). The fields start at the first-run defaults until load() runs.
#pragma once

namespace tovra {

class UserSettingManager {
public:
    static UserSettingManager* getInstance();

    virtual bool getfastFPS() const;
    virtual void setfastFPS(bool value);
    virtual bool getBGM() const;
    virtual void setBGM(bool value);
    virtual bool getSE() const;
    virtual void setSE(bool value);
    // 0 "ja", 1 "en", 2 "fr"
    virtual int getLocale() const;
    virtual void setLocale(int value);
    // 0 "ios", 1 "android"
    virtual int getPlatform() const;
    virtual void setPlatform(int value);

    // Version 1: reads every option; version 0 (first run): sets the defaults and saves them;
    // any other version: changes nothing.
    void load();
    // Writes the version (1) and every option.
    void save();

protected:
    UserSettingManager();
    virtual ~UserSettingManager() = default;

private:
    bool fastFPS_ = true;
    bool bgm_ = true;
    bool se_ = true;
    int locale_ = 0;
    int platform_ = 0;
};

}  // namespace tovra
