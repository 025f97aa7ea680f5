#include "app/StartApp.h"
#include "phone/Desktop.h"

int main(int argc, char** argv)
{
    return ombrix::runOnDesktop(argc, argv, ombrix::startApp);
}
