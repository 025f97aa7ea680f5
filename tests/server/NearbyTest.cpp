/*
 * Checks which names a phone finds nearby, using two calls that need no account: one advertises a
 * name for a service, the other lists the names of the others. The advertiser is a private key for
 * withdrawing the entry, while the peer name is what others see.
 */
#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NearbyTest : public BackendTest {
protected:
    void advertise(const std::string& advertiser, const std::string& peer, const std::string& service = "kiv")
    {
        succeed({}, "/nearby/advertise",
            { { "advertiser", advertiser }, { "serviceType", service }, { "peerName", peer } });
    }

    Json peersOf(const std::string& peer, const std::string& service = "kiv")
    {
        return succeed({}, "/nearby/peers", { { "serviceType", service }, { "peerName", peer } })["peers"];
    }
};

TEST_F(NearbyTest, PhonesOfOneServiceFindEveryoneButThemselves)
{
    advertise("key-ada", "ada");
    advertise("key-ada-again", "ada");
    advertise("key-bob", "bob");
    advertise("key-cyd", "cyd", "other");

    // Both of Ada's entries are left out, since she is recognised by name and not by key.
    EXPECT_THAT(peersOf("ada"), ElementsAre("bob"));
    EXPECT_EQ(peersOf("bob").size(), 1u) << "one name advertised twice is found once";
    EXPECT_THAT(peersOf("cyd", "other"), IsEmpty());
    EXPECT_EQ(
        call("/nearby/advertise", { { "advertiser", "key" }, { "serviceType", "kiv" } })["error"], "INVALID_INPUT");
}

TEST_F(NearbyTest, OnlyItsOwnKeyWithdrawsAnAdvertisementAndSilenceEndsIt)
{
    advertise("key-ada", "ada");
    advertise("key-bob", "bob");
    // The call succeeds but removes nothing, because ada is the public name and not the key.
    succeed({}, "/nearby/withdraw", { { "advertiser", "ada" } });
    succeed({}, "/nearby/withdraw", { { "advertiser", "key-bob" } });
    EXPECT_THAT(peersOf("cyd"), ElementsAre("ada"));

    clock().jumpCalendar((server::Nearby::LIFETIME - 1) * 1000);
    advertise("key-cyd", "cyd");
    // Ada's entry is now one second past its lifetime, while Cyd's is two seconds old.
    clock().jumpCalendar(2000);
    EXPECT_THAT(peersOf("dan"), ElementsAre("cyd"));
}

}
}
