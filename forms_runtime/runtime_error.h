#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace forms {

// A failure inside a handler. The dispatcher stops the handler, shows the
// error report and ends the program with a non-zero status.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& message);

    int number() const { return number_; }
    const QString& message() const { return message_; }

    static RuntimeError overflow();
    static RuntimeError subscriptOutOfRange();
    static RuntimeError missingArrayElement(const QString& arrayName, std::int32_t index);
    static RuntimeError objectNotLoaded(const QString& name);

private:
    int number_;
    QString message_;
};

// Thrown by End(): unwinds the running handler so that nothing after it runs.
struct EndRequest {};

[[noreturn]] void End();

} // namespace forms
