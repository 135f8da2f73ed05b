#pragma once
// A fresh server and session with the shared connection open, and the statement trace.
#include <gtest/gtest.h>

#include "core/Session.h"
#include "platform/ado/Trace.h"
#include "support/TestServer.h"

namespace data {

class DataTest : public ::testing::Test {
protected:
    DataTest() : session(core::Session::renew()) {}

    void SetUp() override {
        server.addRequest({.requestNum = "R100", .examCode = "APTT", .formType = "H", .valueType = "0"});
        session.connection().Open(server.connectionString());
        session.RequestInfo.RequestNum = "R100";
        session.HostSettings.EmployeeCode = "E01";
        trace.clear();
    }

    testsupport::TestServer server;
    core::Session& session;
    ado::Trace trace;
};

}  // namespace data
