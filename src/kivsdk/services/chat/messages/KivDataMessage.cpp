/*
 * Tracks the upload of a message's file.
 */
#include "kivsdk/services/chat/messages/KivDataMessage.h"

namespace ombrix {

void KivDataMessage::updateUploadProgress(double progress)
{
    // Stored before the dispatch, so a listener that calls progress() reads the new value.
    _progress = progress;
    uploadProgress.dispatch(progress);
}

void KivDataMessage::prepareUpload(const std::string& localURL, Json sendData)
{
    _localURL = localURL;
    _sendData = std::move(sendData);
    _progress = 0;
}

}
