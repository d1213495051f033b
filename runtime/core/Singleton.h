// Gives a class its one instance: built at first use, and built afresh after it was destroyed.
#pragma once

#include "runtime/Runtime.h"
#include "runtime/core/Object.h"

namespace pelinor {

template <class T>
class Singleton {
public:
    // Not for use while T's constructor runs: the instance is known only once that has returned.
    static T& getInstance()
    {
        if (T* instance = existing())
            return *instance;
        T& created = rootOwner().create<T>();
        instance_ = created;
        return created;
    }

    static T* existing() { return instance_.get(); }
    static void destroyInstance() { instance_.destroy(); }

private:
    static inline Ref<T> instance_;
};

} // namespace pelinor
