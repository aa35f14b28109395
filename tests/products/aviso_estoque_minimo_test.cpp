// The low-stock notice by SMTP: the recipient by origin number from the station's list, the notice file as the
// body, the sender of the station's mail account, and nothing sent while a station file or the address is missing.
#include "BancoRegrasProdutos.h"
#include "core/uSessao.h"
#include "products/dmCompras.h"
#include "shared/uGlobal.h"
#include "support/CaixaSmtp.h"
#include <QFile>
#include <QString>
#include <QStringList>

namespace {

class AvisoEstoqueMinimo : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        ASSERT_GT(caixa.Porta(), 0) << "the mail sink did not start";
        ASSERT_TRUE(caixa.GravaConta(sCaminhoSistema + "CfgEmail.ini", "estoque@empresa.com.br", "Estoque"));
    }
    void Arquivo(const QString& nome, const QStringList& linhas)
    {
        ASSERT_TRUE(GravarLinhasArquivo(sCaminhoSistema + nome, linhas));
    }
    test::CaixaSmtp caixa;
};

TEST_F(AvisoEstoqueMinimo, OrigemEscolheALinhaDaListaEOAvisoEhOCorpo)
{
    Arquivo("EmailBaixaOrigMin.ini", {"compras@empresa.com.br", "gerente@empresa.com.br"});
    Arquivo("aviso.txt", {"Produto P1 abaixo do minimo.", "Verificar pedido."});
    struct {
        int origem;
        const char* destinatario;
    } casos[] = {{0, "compras@empresa.com.br"}, {1, "gerente@empresa.com.br"}};
    int enviadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        tela->Clear();
        dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(c.origem, "aviso.txt");
        ++enviadas;
        const QStringList recebidas = caixa.Recebidas();
        ASSERT_EQ(recebidas.size(), enviadas);
        const QString m = recebidas.last();
        EXPECT_TRUE(m.contains(c.destinatario)) << m.toStdString();
        EXPECT_TRUE(m.contains("estoque@empresa.com.br")) << "the sender is the account's second line";
        EXPECT_TRUE(m.contains("Produto P1 abaixo do minimo.")) << m.toStdString();
        EXPECT_TRUE(m.contains("Verificar pedido.")) << m.toStdString();
        // the warning names the recipient, then the body after a line break
        ASSERT_FALSE(tela->MessageTexts().isEmpty());
        EXPECT_TRUE(tela->MessageTexts().first().startsWith(
            QString("Enviando mensagem de estoque mínimo para:") + c.destinatario + "\r"))
            << tela->MessageTexts().first().toStdString();
    }
    // the subject, as the mail carries it (encoded or not)
    const QString m = caixa.Recebidas().first();
    EXPECT_TRUE(m.contains("Aviso Produto abaixo estoque") || m.contains("=?")) << m.toStdString();
}

TEST_F(AvisoEstoqueMinimo, SemArquivoDaEstacaoOuLinhaEmBrancoNadaEhEnviado)
{
    // no list of addresses
    Arquivo("aviso.txt", {"Abaixo do minimo."});
    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(0, "aviso.txt");
    // no notice file
    Arquivo("EmailBaixaOrigMin.ini", {"compras@empresa.com.br", "", "outro@empresa.com.br"});
    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(0, "naoexiste.txt");
    // a blank line for the origin
    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(1, "aviso.txt");
    EXPECT_TRUE(caixa.Recebidas().isEmpty()) << caixa.Recebidas().join("\n---\n").toStdString();
    QFile::remove(sCaminhoSistema + "EmailBaixaOrigMin.ini");
    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(0, "aviso.txt");
    EXPECT_TRUE(caixa.Recebidas().isEmpty());
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join('|').toStdString();
}

} // namespace
