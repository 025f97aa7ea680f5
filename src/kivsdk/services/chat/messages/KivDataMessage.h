#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// The base of the messages whose content is an uploaded file. What it adds lasts only for the upload and is not
/// stored.
class KivDataMessage : public KivMessage {
public:
    using KivMessage::KivMessage;

    Signal<double> uploadProgress;

    /// From 0 to 1.
    double progress() const { return _progress; }
    void updateUploadProgress(double progress);

    /// The file to upload.
    const std::string& localURL() const { return _localURL; }

    /// The uploaded file.
    std::string url() const { return textAt(_data, "url"); }

    void setMessageData(Json data) { _data = std::move(data); }

    /// The variables of the request that begins the upload; null for a message that was not made for sending.
    const Json& sendData() const { return _sendData; }

    std::string _localURL;
    std::string _previewLocalURL;
    Json _sendData;
    double _progress = 1;

protected:
    static constexpr auto PICTURE_TYPE = "image/jpg";

    void prepareUpload(const std::string& localURL, Json sendData);
};

}
