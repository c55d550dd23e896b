#include "platform/Resources.h"

#include <QFile>
#include <gtest/gtest.h>

// A page resource is found whatever the letter case, and its data is exactly
// the embedded file's bytes.
TEST(Resources, pageResourceGivesTheEmbeddedBytes)
{
    QFile embedded(QStringLiteral(":/assets/sugo.htm"));
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    const QByteArray expected = embedded.readAll();

    for (const auto& [name, type] : {std::pair{"sugo", "HTML"}, std::pair{"SUGO", "html"}}) {
        const auto found = platform::FindResource(name, type);
        ASSERT_TRUE(found.has_value()) << name;
        const auto loaded = platform::LoadResource(*found);
        ASSERT_TRUE(loaded.has_value());
        const std::string_view bytes = platform::LockResource(*loaded);
        EXPECT_EQ(bytes, std::string_view(expected.constData(), static_cast<std::size_t>(expected.size())));
    }
}

// Unknown names and types, and names that are paths, are not found.
TEST(Resources, missingResourcesAreNotFound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"nincs", "HTML"}, {"sugo", "BITMAP"}, {"", "HTML"}, {"../assets/sugo", "HTML"}, {"sugo.htm", "HTML"}};
    for (const auto& [name, type] : cases)
        EXPECT_FALSE(platform::FindResource(name, type).has_value()) << name << " " << type;
}
