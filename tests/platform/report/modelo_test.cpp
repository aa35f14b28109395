// Report templates: a built-in template, the user's override, properties kept through load and save, and the
// messages of a broken file.
#include "ApoioRelatorio.h"
#include "platform/db/Field.h"
#include "platform/report/Template.h"
#include "platform/report/Trace.h"
#include "platform/report/XlsxBook.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QByteArray>
#include <QDir>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

using namespace report;

namespace {

class Modelo : public apoio::RelatorioTeste {
protected:
    QString embutido = qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/platform/report/modelos/rlTeste.json";
    std::unique_ptr<db::MemTable> dados = apoio::Tabela("quDados", {"GRUPO:S", "NOME:S", "VALOR:F", "NUMERO:S"},
        {{"G1", "Parafuso", 1234.5, "000123"}, {"G1", "Porca", 0.5, "000123"}, {"G2", "Arruela", 10.0, "000123"}});
    QStringList traco;
    std::function<void(const QString&)> antes;
    void SetUp() override
    {
        dados->FieldByName("NOME").DisplayLabel = "Nome do Item\u00a0\u00a0";
        antes = SetTraceHandler([this](const QString& l) { traco << l; });
    }
    void TearDown() override { SetTraceHandler(antes); }
    void Grava(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(Modelo, EmbutidoPreparaComVariaveisConjuntosEGrupos)
{
    auto loaded = Template::LoadWithOverride(Caminho("rel"), "SISTEMA", "rlTeste", embutido);
    EXPECT_FALSE(loaded.fromOverride);
    EXPECT_TRUE(traco.contains("Não Encontrou: " + Caminho("rel") + "/SISTEMArlTeste.json"));
    Report& r = *loaded.report;
    EXPECT_EQ(r.ExpectedDataSets, QStringList{"Dados"});
    EXPECT_EQ(r.Variable("NomeArquivoAnexoEmail").toString(), "<Dados.\"NUMERO\">.pdf");   // the raw text
    r.SetDataSet("Dados", dados.get());
    r.SetVariable("Titulo", "Vendas do Mês");
    const QString pdf = Pdf(r, "modelo_embutido");
    const QString texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("Vendas do Mês"));
    EXPECT_TRUE(texto.contains(QRegularExpression("Parafuso\\s+1.234,50")));
    EXPECT_TRUE(texto.contains("1.235,00"));                 // the G1 sum
    EXPECT_TRUE(texto.contains("Página:1/1"));
    EXPECT_EQ(traco.filter("Grafico3D").size(), 1);
    EXPECT_EQ(traco.filter("Cruzada").size(), 1);
}

TEST_F(Modelo, ArquivoDoUsuarioSubstituiOEmbutido)
{
    auto r = Template::Load(embutido);
    r->Title = "Título do Usuário";
    r->FindObject("frmeTitulo")->Text = "'Título do Usuário'";
    QDir().mkpath(Caminho("rel"));
    const QString meu = Template::OverridePath(Caminho("rel"), "SISTEMA", "rlTeste");
    EXPECT_EQ(meu, Caminho("rel") + "/SISTEMArlTeste.json");
    Template::Save(*r, meu);
    auto loaded = Template::LoadWithOverride(Caminho("rel"), "SISTEMA", "rlTeste", embutido);
    EXPECT_TRUE(loaded.fromOverride);
    EXPECT_EQ(loaded.path, meu);
    EXPECT_TRUE(traco.contains("Vai carregar: " + meu));
    loaded.report->SetDataSet("Dados", dados.get());
    EXPECT_TRUE(apoio::Texto(Pdf(*loaded.report, "modelo_usuario")).contains("Título do Usuário"));
}

TEST_F(Modelo, PropriedadesDesconhecidasSobrevivemACargaEGravacao)
{
    auto r = Template::Load(embutido);
    Template::Save(*r, Caminho("copia.json"));
    auto again = Template::Load(Caminho("copia.json"));
    const QJsonObject root = QJsonDocument::fromJson(Template::ToJson(*again)).object();
    EXPECT_EQ(root.value("designer").toObject().value("grid").toInt(), 4);
    const QByteArray json = Template::ToJson(*again);
    EXPECT_TRUE(json.contains("Grafico3D"));
    EXPECT_TRUE(json.contains("frbnCruzada"));
    EXPECT_EQ(again->FindBand("frbnQuebraCabecalho")->Footer, again->FindBand("frbnQuebraRodape"));
    EXPECT_EQ(again->FindObject("frmeValor")->Mask, "%2.2n");
    EXPECT_EQ(again->VariableCategories.value("Titulo"), "Relatório");
}

TEST_F(Modelo, ArquivoQuebradoVersaoDesconhecidaEModeloAntigo)
{
    Grava(Caminho("quebrado.json"), "{\n  \"format\": \"mor3-relatorio\",\n  \"version\": 1,\n  \"bands\": [ { \"kind\": }\n}");
    Grava(Caminho("versao.json"), R"({"format": "mor3-relatorio", "version": 7})");
    const struct { const char* arquivo; const char* inicio; } casos[] = {
        {"quebrado.json", "(linha 4, coluna "}, {"versao.json", "(linha 1, coluna 1): versão 7 desconhecida"}};
    for (const auto& c : casos) {
        try {
            Template::Load(Caminho(c.arquivo));
            ADD_FAILURE() << c.arquivo;
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().startsWith("Modelo de relatório inválido: " + Caminho(c.arquivo) + " "));
            EXPECT_TRUE(e.Message().contains(c.inicio)) << e.Message().toStdString();
        }
    }
    QDir().mkpath(Caminho("rel"));
    Grava(Caminho("rel/SISTEMArlTeste.fr3"), "<?xml version=\"1.0\"?><TfrxReport/>");
    try {
        Template::LoadWithOverride(Caminho("rel"), "SISTEMA", "rlTeste", embutido);
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), "Não foi possível abrir relatório");
    }
    EXPECT_EQ(traco.filter("SISTEMArlTeste.fr3").size(), 1);
}

} // namespace
