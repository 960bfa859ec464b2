/*
 * Builds the runtime's errors, each a number and a Ukrainian message that also becomes the
 * std::runtime_error text. End throws an EndRequest for the dispatcher to catch.
 */
#include "runtime_error.h"

namespace forms {

RuntimeError::RuntimeError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number), message_(message)
{
}

RuntimeError RuntimeError::overflow()
{
    return {6, QStringLiteral("Переповнення: значення не вміщується в 16-бітне ціле число.")};
}

RuntimeError RuntimeError::subscriptOutOfRange()
{
    return {9, QStringLiteral("Індекс виходить за межі масиву.")};
}

RuntimeError RuntimeError::missingArrayElement(const QString& arrayName, std::int32_t index)
{
    // The array name and the index fill %1 and %2, so Label1 and 5 name the element Label1(5).
    return {340, QStringLiteral("Елемента %1(%2) масиву елементів керування не існує.").arg(arrayName).arg(index)};
}

RuntimeError RuntimeError::objectNotLoaded(const QString& name)
{
    return {91, QStringLiteral("Вікно «%1» не завантажене, його елементи недоступні.").arg(name)};
}

void End()
{
    throw EndRequest{};
}

} // namespace forms
