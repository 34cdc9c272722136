// SPDX-License-Identifier: MIT
#include "ServerApp.h"

#include <gtest/gtest.h>

// The pool is chosen from the raw target before the router reads it; both must name the same
// action, or an escaped name would hash on an I/O thread, past the pool's queue limit.
TEST(ServerApp, PasswordActionsGoToTheWorkersHoweverTheQuerySpellsThem)
{
    struct Case
    {
        const char *target;
        bool worker;
    };
    const Case cases[] = {
        {"/WebKeltService/ServLet?ACTION=USER_LOGIN&USER_ID=1&LOGIN=x", true},
        {"/WebKeltService/ServLet?USER_ID=1&ACTION=SMS_CONFIRMATION", true},
        {"/WebKeltService/ServLet?ACTION=USER%5FLOGIN&USER_ID=1", true},
        {"/WebKeltService/ServLet?AC%54ION=USER_UPDATE", true},
        {"/WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ", false},
        {"/WebKeltService/ServLet?ACTION=USER_LOGINX", false},
        // The router takes the first ACTION, so the second one decides nothing here either.
        {"/WebKeltService/ServLet?ACTION=HELLO&ACTION=USER_LOGIN", false},
        {"/WebKeltService/ServLet?ACTION&ACTION=USER_LOGIN", false},
        {"/WebKeltService/ServLet?&&ACTION=DEL_ESTABELECIMENTO_MOBILE&", true},
        {"/WebKeltService/ServLet", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServerApp::needsWorker(c.target), c.worker) << c.target;
}
