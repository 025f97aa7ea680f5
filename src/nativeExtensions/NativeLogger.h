/*
 * Offers five severities that all end in one virtual write(), so an implementation has a single
 * method to supply.
 */
#pragma once

#include <string>
#include <vector>

namespace ombrix {

class NativeExtension;

/// A log whose lines have a level and a tag.
class INativeLogger {
public:
    using Values = std::vector<std::string>;

    virtual ~INativeLogger() = default;

    // The priorities rise with severity, from 2 to 6, and NativeLogger hands them on as they are,
    // so renumbering them changes what the extension receives.
    void verbose(const std::string& tag, const Values& values = {}) { write({ 2, "[Verbose]" }, tag, values); }
    void debug(const std::string& tag, const Values& values = {}) { write({ 3, "[Debug]" }, tag, values); }
    void info(const std::string& tag, const Values& values = {}) { write({ 4, "[Info]" }, tag, values); }
    void warn(const std::string& tag, const Values& values = {}) { write({ 5, "[Warn]" }, tag, values); }
    void error(const std::string& tag, const Values& values = {}) { write({ 6, "[Error]" }, tag, values); }

protected:
    // Carries both forms of a severity: NativeLogger passes on the number, DefaultLogger prints
    // the label, brackets included.
    struct Level {
        int priority;
        const char* label;
    };

    virtual void write(Level level, const std::string& tag, const Values& values) = 0;
};

/// Writes to the phone's system log, through the capabilities extension.
class NativeLogger final : public INativeLogger {
public:
    explicit NativeLogger(const NativeExtension& extension)
        : _extension(extension)
    {
    }

private:
    void write(Level level, const std::string& tag, const Values& values) override;

    // Held by reference and not owned: the extension must outlive this logger.
    const NativeExtension& _extension;
};

/// Writes to the debug output.
class DefaultLogger final : public INativeLogger {
    void write(Level level, const std::string& tag, const Values& values) override;
};

}
