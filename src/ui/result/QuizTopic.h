#pragma once

#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/presentation/QuizViewDataModel.h"

namespace ombrix {

/// What a quiz was about, in names and pictures. Whatever the catalogue lacks is empty.
struct QuizTopic {
    explicit QuizTopic(const QuizViewDataModel& quiz)
    {
        if (const auto destination = quiz.destination()) {
            destinationName = destination->localName();
            flag = destination->name();
        }
        if (const auto category = quiz.category()) {
            categoryName = category->name();
            icon = category->icon();
        }
    }

    /// Both names, or the category's alone.
    std::string caption(const std::string& separator) const
    {
        return destinationName.empty() ? categoryName : destinationName + separator + categoryName;
    }

    std::string destinationName;
    std::string flag;
    std::string categoryName;
    std::string icon;
};

}
