/*
 * Lets the app's own HTTP transport call a real server over TLS, trusting only what its settings
 * name.
 */
#include "ServerProcess.h"
#include "platform/QtHttpTransport.h"
#include "platform/Settings.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtEventPump.h"
#include "support/PlatformTest.h"

#include <csignal>

namespace ombrix {
namespace {

using ProgramWithAppTest = PlatformTest;

TEST_F(ProgramWithAppTest, TheAppTrustsTheCertificateRenewedForAnotherHost)
{
    constexpr int PATIENCE = 60'000;
    const auto data = directory.path() / "server";
    // Leaves a certificate for the default host in the folder, so the next server has one to
    // renew.
    ServerProcess(data).stop(SIGTERM);
    const ServerProcess server(data, { "--listen", "127.0.0.2", "--host", "127.0.0.2" });

    ensureQtApplication();
    // Set before the transport is installed and used.
    Settings::instance().set("trustedCertificate", (data / "certificate.pem").string());
    Scope::current().install<QtHttpTransport>();
    const auto transfer = HttpTransport::instance().send({ server.origin() + "/api/time/get" });

    ASSERT_TRUE(QtEventPump::instance().runUntil([&] { return transfer->hasEnded(); }, PATIENCE));
    EXPECT_EQ(transfer->status(), 200);
}

}
}
