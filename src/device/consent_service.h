#pragma once

#include "device/stand_in.h"
#include "runtime/core/events.h"

namespace qf {

/// The ad network's own numbering.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentErrorEvent : public Event {
public:
    ConsentErrorEvent(std::string_view eventType, int id, std::string text)
        : Event(eventType), errorId(id), message(std::move(text)) {}

    int errorId;
    std::string message;
};

/// The ad extension's consent information and consent form; absent whenever that extension is.
/// The two failures arrive as `ConsentErrorEvent`s.
class ConsentService : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "ConsentService";
    static constexpr std::string_view UPDATE_SUCCESS = "updateSuccess";
    static constexpr std::string_view UPDATE_FAILURE = "updateFailure";
    static constexpr std::string_view FORM_LOAD_SUCCESS = "formLoadSuccess";
    static constexpr std::string_view FORM_LOAD_FAILURE = "formLoadFailure";
    static constexpr std::string_view FORM_DISMISSED = "formDismissed";

    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual void loadConsentForm() = 0;
    /// The form leaves the player's choice in the application defaults, as IAB values.
    virtual void showConsentForm() = 0;
};

/// Asks everyone of age until they have answered once.
class SampleConsentService : public ConsentService {
public:
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters) override;
    ConsentStatus consentStatus() const override;
    bool isConsentFormAvailable() const override;
    void loadConsentForm() override;
    /// Shows "consentForm", with the buttons "refuse" and "accept".
    void showConsentForm() override;

    Conduct updating = Conduct::Works;
    Conduct loadingForm = Conduct::Works;
    /// The update requests so far, oldest first.
    std::vector<ConsentRequestParameters> requests;

private:
    void answer(Conduct conduct, std::string_view success, std::string_view failure);
    void dismissForm(bool accepted);
};

}  // namespace qf
