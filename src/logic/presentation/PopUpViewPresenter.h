#pragma once

#include <span>
#include <string>

namespace ombrix {

/// What a pop-up says, in the language of the moment at which it is made, and what the device lets it offer.
class PopUpViewPresenter {
public:
    static constexpr auto ERROR_TYPE = "popupView.errorType";
    static constexpr auto ONE_BUTTON_TYPE = "popupView.oneButtonType";
    static constexpr auto SHARE_TYPE = "popupView.shareType";
    static constexpr auto CHECKBOX_TYPE = "popupView.checkboxType";
    static constexpr auto PARLENDO_TYPE = "popupView.parlendoType";

    /// An error id without texts of its own is its own message. An unknown info id has no texts.
    PopUpViewPresenter(std::string_view type, std::string id);

    /// The id.
    const std::string& getType() const { return _id; }
    const std::string& getTitle() const { return _title; }
    const std::string& getMessage() const { return _message; }
    const std::string& getOkButtonText() const { return _okButtonText; }
    const std::string& getCancelButtonText() const { return _cancelButtonText; }
    bool getHasTwoButtons() const { return _hasTwoButtons; }

    static bool hasFacebook();
    static bool hasTwitter();
    static bool hasTextMessage();
    static bool hasInstagram();
    static bool hasPinterest();

    /// Only while the device is online.
    static bool canClosePopUp();

private:
    struct Texts;

    void fillInfo();
    void fillError();
    void fillFrom(std::span<const Texts> table);

    std::string _id;
    std::string _title;
    std::string _message;
    std::string _okButtonText;
    std::string _cancelButtonText;
    bool _hasTwoButtons = false;
};

}
