// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>

#include <initializer_list>
#include <utility>

// A library loaded by name at run time rather than linked, for one that
// brings many others along and is needed only later, if at all. It stays
// loaded for the rest of the run.
class LoadedLibrary {
public:
    // Loads the first of `names` (a file name without its prefix and suffix,
    // and the major version, or -1 for none) that the machine has.
    explicit LoadedLibrary(std::initializer_list<std::pair<const char*, int>> names)
    {
        for (const auto& [name, version] : names) {
            library_.setFileNameAndVersion(QString::fromLatin1(name), version);
            if (library_.load())
                return;
        }
    }

    bool loaded() const { return library_.isLoaded(); }

    // Points `call` at the library's function `name`: false when there is
    // none of that name.
    template <typename Function>
    bool find(Function*& call, const char* name)
    {
        call = reinterpret_cast<Function*>(library_.resolve(name));
        return call != nullptr;
    }

private:
    QLibrary library_;
};
