/*
 * Separates what the services call from where values are stored. Save is a static front that
 * forwards each call to the ISave given by Implementation, and PreferencesSave is the store behind
 * it. Callers name only Save, so another store needs a change in Implementation alone.
 */
#pragma once

#include <memory>
#include <string>

namespace sequora::publisher {

/// Small values by key that outlive the program.
class ISave {
public:
    // Virtual, so that a store can be destroyed through an ISave pointer.
    virtual ~ISave() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The reads take their fallback from the caller, so two callers may use different defaults for
    // one key.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // Tells a missing key from one whose stored value happens to equal the caller's default.
    virtual bool HasKey(const std::string& key) const = 0;
};

/// The device's preferences, each write put on the disk at once.
class PreferencesSave final : public ISave {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
};

/// The services' preferences.
class Save {
public:
    // Returned by reference and still owned by the function; callers must not delete it.
    static ISave& Implementation();

    static void SetInt(const std::string& key, int value) { Implementation().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Implementation().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Implementation().SetString(key, value); }
    static int GetInt(const std::string& key, int defaultValue) { return Implementation().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue) {
        return Implementation().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Implementation().GetString(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return Implementation().HasKey(key); }
};

} // namespace sequora::publisher
