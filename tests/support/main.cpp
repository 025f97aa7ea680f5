#include "base/AnyFuture.h"

#include <gmock/gmock.h>

/// A future that goes pending for good while work waits on it fails the test that lost it, unless the code said why.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    ombrix::AnyFuture::reportLossesTo([](const ombrix::AnyFuture::Loss& loss) {
        if (!loss.isMeant())
            ADD_FAILURE() << loss.describe();
    });
    return RUN_ALL_TESTS();
}
