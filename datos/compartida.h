#pragma once
// A shared table allocated once at start-up and freed after a confirmed exit.
// Indexing goes straight to the table; before allocation or after freeing, every access
// sees an empty scratch table, so a late timer can never touch freed memory.
#include <memory>

template <class T>
class Compartida {
public:
    void crear()
    {
        if (!p_)
            p_ = std::make_unique<T>();
    }
    void liberar() { p_.reset(); }
    bool creada() const { return p_ != nullptr; }

    T &operator*() { return p_ ? *p_ : vacia(); }
    const T &operator*() const { return p_ ? *p_ : vacia(); }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }
    operator T &() { return **this; }
    operator const T &() const { return **this; }
    explicit operator bool() const { return p_ != nullptr; }

    decltype(auto) operator[](int i) { return (**this)[i]; }
    decltype(auto) operator[](int i) const { return (**this)[i]; }

private:
    static T &vacia()
    {
        static std::unique_ptr<T> v;
        if (!v)
            v = std::make_unique<T>();
        else
            *v = T{};
        return *v;
    }
    std::unique_ptr<T> p_;
};
