/*
 * Both picks draw from the shared random generator and ignore what earlier quizzes showed.
 */
#include "logic/controller/IAlgoInfo.h"

#include "platform/Random.h"

namespace ombrix {

std::size_t AlgoRandomVersion::pickPhoto(std::size_t count)
{
    return Random::instance().below(count);
}

std::size_t AlgoRandomVersion::pickPicture(std::size_t count)
{
    return Random::instance().below(count);
}

}
