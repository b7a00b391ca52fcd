#pragma once

#include "platform/analytics_sdks.h"

namespace platform {

/// The analytics libraries written down: each call becomes one JSON line, named by its service and call, and is
/// handed to Write. Keys are never written. The answers that a library would give later are left to the form.
class AnalyticsLines : public AnalyticsSdks {
public:
    void AppMetricaActivate(const AppMetricaConfig& config) override;
    bool AppMetricaIsActivated() const override { return _isAppMetricaActivated; }
    void AppMetricaReportEvent(const std::string& name, const std::string& json) override;
    void AppMetricaReportAdRevenue(const AppMetricaAdRevenue& revenue) override;
    void AppMetricaReportRevenue(const AppMetricaRevenue& revenue) override;
    void AppMetricaReportExternalAttribution(const std::string& source, const TextMap& attribution) override;
    void AppMetricaSendEventsBuffer() override {}

    bool FacebookIsInitialized() const override { return _isFacebookInitialized; }
    void FacebookActivateApp() override;

    void FirebaseReportUncaughtExceptionsAsFatal() override {}
    void FirebaseSetCollectionEnabled(bool enabled) override;
    void FirebaseLogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;

    void TenjinConnect(const TenjinOptions& options) override;
    void TenjinSubscribeImpressions() override;
    void TenjinImpressionFromJson(const std::string& json) override;
    void TenjinSendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void TenjinTransaction(const platform::TenjinTransaction& transaction) override;
    void TenjinUpdatePostbackConversionValue(int value, const std::optional<std::string>& coarse) override;

    void GameAnalyticsInitialize() override;
    void GameAnalyticsDesignEvent(const std::string& name, float value) override;
    void GameAnalyticsBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                    const std::string& itemId, const std::string& cartType) override;
    void GameAnalyticsProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void GameAnalyticsAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                              const std::string& placement) override;

protected:
    /// One JSON object, without its line feed.
    virtual void Write(const std::string& line) = 0;
    void SetFacebookInitialized() { _isFacebookInitialized = true; }

private:
    bool _isAppMetricaActivated = false;
    bool _isFacebookInitialized = false;
};

/// The form that ships on a desktop: the lines go to the data folder's services log, and each library answers
/// in the next frame, as a phone's would. The attribution says the install is organic.
class DesktopAnalytics final : public AnalyticsLines {
public:
    void FacebookInit(std::function<void()> onDone) override;
    void FirebaseCheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void TenjinGetAttributionInfo(std::function<void(const TextMap&)> onDone) override;

private:
    void Write(const std::string& line) override;
    void Run(engine::Phase phase) override;

    std::vector<std::function<void()>> _answers;
};

} // namespace platform
