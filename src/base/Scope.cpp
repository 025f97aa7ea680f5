#include "base/Scope.h"

#include "base/AnyFuture.h"
#include "base/TypeName.h"

namespace ombrix {

namespace {

Scope* currentScope = nullptr;

}

Scope::Scope()
{
    if (currentScope)
        throw std::logic_error("Only one Scope can exist at a time");
    currentScope = this;
    noteChange();
}

Scope::~Scope()
{
    // A destructor may still ask for a singleton that has gone. It gets a new one, which a later round ends.
    while (AnyFuture::dropAllCallbacks() || !_members.empty()) {
        auto ending = _members;
        for (auto member = ending.rbegin(); member != ending.rend(); ++member)
            member->second->scopeWillEnd();
        AnyFuture::dropAllCallbacks();

        for (; !ending.empty(); ending.pop_back()) {
            const auto member = _members.begin() + std::ssize(ending) - 1;
            if (const auto found = _byName.find(member->first.name());
                found != _byName.end() && found->second == member->second.get())
                _byName.erase(found);
            // Before the member goes, so that no thread is given it again.
            noteChange();
            _members.erase(member);
        }
    }
    currentScope = nullptr;
    noteChange();
}

Scope& Scope::current()
{
    if (!currentScope)
        throw std::logic_error("A singleton was used outside a Scope");
    return *currentScope;
}

ScopeMember* Scope::find(std::type_index key)
{
    if (!currentScope)
        return nullptr;
    const auto found = currentScope->_byName.find(key.name());
    return found == currentScope->_byName.end() ? nullptr : found->second;
}

void Scope::throwNotInstalled(const std::type_info& type)
{
    throw std::logic_error("No " + shortTypeName(type) + " is installed in the Scope");
}

void Scope::adopt(std::type_index key, ScopeMember* member)
{
    _members.emplace_back(key, Ref<ScopeMember>(member));
    _byName.try_emplace(key.name(), member);
    noteChange();
    static_cast<Owner&>(*member).init();
}

}
