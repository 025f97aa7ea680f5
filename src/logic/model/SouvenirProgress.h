#pragma once

#include "logic/model/CustomModel.h"
#include "logic/model/Tally.h"

namespace ombrix {

/// A user's souvenir counters, and the tiers won.
class SouvenirProgress : public CustomModel {
public:
    using CustomModel::CustomModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    using Counter = int SouvenirProgress::*;

    /// The counter of the quizzes with exactly so many right answers; null when those are not counted.
    static Counter guessCounter(int nbRight);

    void refresh() override;
    Json toObject() const override;

    int coinsSpent = 0;
    int win = 0;
    /// Ties included.
    int loss = 0;
    /// Quizzes finished with exactly so many right answers.
    int nbRight5 = 0;
    int nbRight10 = 0;
    int nbRight0 = 0;
    /// The user ids of the opponents, in the order met.
    std::vector<std::string> people;
    /// Quizzes by their category's icon.
    Tally categoryPlay;
    /// Each a Souvenir::tierKey(), in the order won.
    std::vector<std::string> souvenirObtained;

private:
    double _lastUpdated = 0;
};

}
