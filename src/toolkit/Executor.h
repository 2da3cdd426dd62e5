#pragma once

#include <utility>

#include "toolkit/Helpers.h"

// Plain callback holders (not scene components) used by timers and widgets.
class IExecutor {
public:
    virtual ~IExecutor() = default;
    virtual void Execute() = 0;
};

// Runs a parameterless callback.
class ExecutorFunction : public IExecutor {
public:
    Helpers::Void function;

    ExecutorFunction() = default;
    explicit ExecutorFunction(Helpers::Void f) : function(std::move(f)) {}
    void Execute() override {
        if (function) function();
    }
};

template <class T>
class IParaExecutor : public IExecutor {
public:
    virtual void Execute(T parameter) = 0;
    using IExecutor::Execute;
};

// Runs a one-argument callback, with a stored argument (Execute()) or a given one (Execute(p)).
template <class T>
class ExecutorParameterFunction : public IParaExecutor<T> {
public:
    Helpers::VoidT<T> function;
    T parameter{};

    ExecutorParameterFunction() = default;
    explicit ExecutorParameterFunction(Helpers::VoidT<T> f) : function(std::move(f)) {}
    ExecutorParameterFunction(Helpers::VoidT<T> f, T p) : function(std::move(f)), parameter(std::move(p)) {}
    void Execute() override {
        if (function) function(parameter);
    }
    void Execute(T p) override {
        if (function) function(std::move(p));
    }
};
