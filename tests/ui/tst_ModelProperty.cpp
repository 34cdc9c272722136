// SPDX-License-Identifier: MIT
#include "Button.h"
#include "InputField.h"
#include "ModelProperty.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TwoModels : public QObject
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(InputField, ifNome)
public:
    TwoModels()
        // A member made after the models may use them.
        : placeholderSeen(m_ifNome->placeholder().isNull())
    {
        m_buttonBack->setText(u"Voltar"_s);
    }
    const bool placeholderSeen;
};

// The views bind to the property and the tests find the model by name: both must come from the
// one declaration, with the model ready before the constructor's body.
TEST(ModelProperty, TheModelIsAChildNamedAfterItsConstantProperty)
{
    TwoModels owner;
    EXPECT_TRUE(owner.placeholderSeen);
    const QMetaObject *mo = owner.metaObject();
    for (const char *name : {"buttonBack", "ifNome"}) {
        SCOPED_TRACE(name);
        const int index = mo->indexOfProperty(name);
        ASSERT_GE(index, 0);
        const QMetaProperty property = mo->property(index);
        EXPECT_TRUE(property.isConstant());
        EXPECT_FALSE(property.isWritable());
        auto *model = property.read(&owner).value<QObject *>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(model->parent(), &owner);
    }
    EXPECT_EQ(owner.findChild<Button *>(u"buttonBack"_s), owner.buttonBack());
    EXPECT_EQ(owner.buttonBack()->text(), u"Voltar"_s);
    EXPECT_EQ(owner.findChild<InputField *>(u"ifNome"_s), owner.ifNome());
}

} // namespace

#include "tst_ModelProperty.moc"
