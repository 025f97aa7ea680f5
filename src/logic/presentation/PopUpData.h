#pragma once

#include "base/Owner.h"

#include <functional>
#include <string>

namespace ombrix {

class BitmapData;
class IPurchasable;

/// What a pop-up needs beyond its id, and where it notes the player's choices. A kind of data overrides what it has a
/// use for and ignores the rest.
class IPopUpData : public Owner {
public:
    /// The picture to preview, if any.
    virtual Ref<BitmapData> bitmapData() const { return nullptr; }
    /// The line that offers to tag a friend; empty for none.
    virtual std::string tagText() const { return {}; }
    /// Turns the pop-up's message into the one shown.
    virtual std::string formatText(std::string text) const { return text; }

    /// The pop-up's toggle: the friend tag of a share, or the check box of a confirmation.
    virtual bool tagStatus() const { return false; }
    virtual void setTagStatus(bool) { }
    virtual void setComment(std::string) { }
    /// The share target that was chosen.
    virtual void setType(std::string) { }
};

/// For the confirmation of a purchase: it fills the first "{item}" and the first "{price}".
class CustomTextData final : public IPopUpData {
public:
    explicit CustomTextData(const IPurchasable& item);

    std::string formatText(std::string text) const override;

private:
    std::string _itemName;
    int _cost;
};

/// For a confirmation with a check box.
class CheckBoxPopUpData final : public IPopUpData {
public:
    bool tagStatus() const override { return _isChecked; }
    void setTagStatus(bool isChecked) override { _isChecked = isChecked; }

private:
    bool _isChecked = false;
};

/// What is shared, and where to.
class SharedImageData final : public IPopUpData {
public:
    static constexpr auto FACEBOOK_TYPE = "Facebook";
    static constexpr auto EMAIL_TYPE = "Email";
    static constexpr auto INSTAGRAM_TYPE = "Instagram";
    static constexpr auto TWITTER_TYPE = "Twitter";
    static constexpr auto PINTEREST_TYPE = "Pinterest";
    static constexpr auto CAMERA_TYPE = "CameraRoll";
    static constexpr auto TEXT_TYPE = "Text";

    explicit SharedImageData(Ref<BitmapData> picture = nullptr, std::string tagText = {}, std::string tags = {},
        std::string bitmapUrl = {}, std::string ref = {});

    Ref<BitmapData> bitmapData() const override { return _picture; }
    std::string tagText() const override { return _tagText; }
    /// Empty unless the friend tag is on.
    std::string tags() const { return _isTagged ? _tags : ""; }
    /// The web address of a shared photo.
    const std::string& bitmapUrl() const { return _bitmapUrl; }
    /// Where the share began, for analytics.
    const std::string& ref() const { return _ref; }

    const std::string& type() const { return _type; }
    void setType(std::string type) override { _type = std::move(type); }
    const std::string& comment() const { return _comment; }
    void setComment(std::string comment) override { _comment = std::move(comment); }
    bool tagStatus() const override { return _isTagged; }
    void setTagStatus(bool isTagged) override { _isTagged = isTagged; }

    /// The message for the present type().
    std::string body;
    /// Of a link, or the subject of a mail.
    std::string title;

private:
    Ref<BitmapData> _picture;
    std::string _tagText;
    std::string _tags;
    std::string _bitmapUrl;
    std::string _ref;
    std::string _type;
    std::string _comment;
    bool _isTagged = false;
};

/// Fills in the `body`, and perhaps the `title`, that suit the share's type().
using ShareWording = std::function<void(SharedImageData& share)>;

}
