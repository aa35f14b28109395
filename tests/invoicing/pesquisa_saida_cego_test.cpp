// The exit document search: the cancelled documents hidden on request, the series "F" hidden from a user who
// is not a master user, and the count it answers for the status bar.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "invoicing/uPesqDocSai.h"
#include <QString>

namespace pesquisa_saida_cego {

class BuscaDeSaidas : public BancoDocumentos {
protected:
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        janela.reset();
        BancoDocumentos::TearDown();
    }
    QStringList Busca(const QString& documento, bool ocultarCancelados, QString* status = nullptr)
    {
        if (!janela) {
            janela = std::make_unique<TfmPesquisaDocumentosSaida>();
            janela->show();
        }
        const QString s = janela->Pesquisar(documento, "", "", "", "", "", "", "", ocultarCancelados,
                                            janela->quConsulta, false, "", "", "");
        if (status)
            *status = s;
        QStringList r;
        for (janela->quConsulta.First(); !janela->quConsulta.Eof(); janela->quConsulta.Next())
            r << janela->quConsulta.FieldByName("DOCUMENTO").AsString() + "/" +
                     janela->quConsulta.FieldByName("SERIE_DOC").AsString();
        r.sort();
        return r;
    }
    std::unique_ptr<TfmPesquisaDocumentosSaida> janela;
};

TEST_F(BuscaDeSaidas, CanceladosOcultosAPedido)
{
    QString status;
    EXPECT_EQ(Busca("123456", false, &status), QStringList{"123456/01"});
    EXPECT_EQ(status, "Registros Encontrados: 1");
    EXPECT_EQ(Busca("123456", true, &status), QStringList{});
    EXPECT_EQ(status, "Registros Encontrados: 0");
}

TEST_F(BuscaDeSaidas, SerieFSoParaOMestre)
{
    Executa(documentos::Cabecalho(130001, "00001", 1, "SERIE_DOC = 'F'"));
    Empresa("NFOCULTASERIEF = 'A'");
    EXPECT_EQ(Busca("130001", false), QStringList{"130001/F"});
    IbUserName = "CAIXA";
    EXPECT_EQ(Busca("130001", false), QStringList{});
}

} // namespace pesquisa_saida_cego

#include "invoicing/uPesqDocEnt.h"

namespace pesquisa_saida_cego {

// ---- the entry document search: entries only, never an operation without kind nor a count
class BuscaDeEntradas : public BancoDocumentos {
protected:
    void TearDown() override
    {
        janela.reset();
        BancoDocumentos::TearDown();
    }
    std::unique_ptr<TfmPesquisaDocumentosEntrada> janela;
};

TEST_F(BuscaDeEntradas, SoDocumentosDeEntrada)
{
    Executa(documentos::Cabecalho(140, "00007", 11));
    Executa(documentos::Cabecalho(141, "00007", 9));
    Executa(documentos::Cabecalho(142, "00007", 5, "SERIE_DOC = 'AC'"));
    Executa(documentos::Cabecalho(143, "00007", 1));
    Executa(documentos::Cabecalho(144, "00007", 5, "OPERACAOP = 'CA'"));
    janela = std::make_unique<TfmPesquisaDocumentosEntrada>();
    janela->show();
    const QString status = janela->Pesquisar(janela->quConsulta, false, "", "", "", "", "", "", "", "", true);
    QStringList r;
    for (janela->quConsulta.First(); !janela->quConsulta.Eof(); janela->quConsulta.Next())
        r << janela->quConsulta.FieldByName("DOCUMENTO").AsString();
    r.sort();
    EXPECT_EQ(r, (QStringList{"120", "140"}));
    EXPECT_EQ(status, "Registros Encontrados: 2");
}

} // namespace pesquisa_saida_cego
