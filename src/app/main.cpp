/*
 * Runs the app on the desktop and returns the runner's result.
 */
#include "app/Ombrix.h"
#include "phone/Desktop.h"

int main(int argc, char** argv)
{
    return ombrix::runOnDesktop(argc, argv, ombrix::Ombrix::launch);
}
