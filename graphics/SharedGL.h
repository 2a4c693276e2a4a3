#pragma once
// The sharing of GL objects between copies of the object that made them. Copies point at one
// counter, created with 1 by the first object; copying adds one, and the copy that takes the
// counter to 0 deletes the GL objects through the owner's DeleteGL(), then the counter.
//
// An owner derives from SharedGL<Owner>, keeps the defaulted copy constructor and assignment,
// calls DropShare() in its destructor and gives SharedGL<Owner> access to DeleteGL().
#include <cstdint>

template <class Owner> class SharedGL {
  public:
    int32_t* refCount = new int32_t(1); // shared by copies

  protected:
    SharedGL() = default;
    SharedGL(const SharedGL& other) : refCount(other.refCount) { ++*refCount; }
    // Drops this object's share of its old GL objects, then shares the other's. The owner's
    // members are copied after this, by the owner's defaulted assignment.
    SharedGL& operator=(const SharedGL& other) {
        if (refCount != other.refCount) {
            DropShare();
            refCount = other.refCount;
            ++*refCount;
        }
        return *this;
    }
    ~SharedGL() = default;

    // Gives up this object's share; the last one deletes the GL objects.
    void DropShare() {
        if (!refCount) return;
        if (--*refCount == 0) {
            static_cast<Owner*>(this)->DeleteGL();
            delete refCount;
        }
        refCount = nullptr;
    }
};
