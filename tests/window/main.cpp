/*
 * Hands startFormApp to the desktop runner, whose result becomes the exit code.
 */
#include "phone/Desktop.h"
#include "support/FormApp.h"

int main(int argc, char** argv)
{
    return ombrix::runOnDesktop(argc, argv, ombrix::startFormApp);
}
