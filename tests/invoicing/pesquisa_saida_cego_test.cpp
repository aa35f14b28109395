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

} // namespace pesquisa_saida_cego
