// The invoicing window's tools: a range of invoices listed, the cheque tool's exchange file, the header's
// texts and the typed freight that moves the total, the carrier's plate, the message of the body.
#include "BancoNotaFiscal.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace ferramentas_cego {

// Exercises the tools of the invoicing window on five invoices that differ in number and series.
// NFSelecionaLote fills qnota, and the header tests and the body message then work on its current
// row, so a selection has to come first. LigaCamposNota gives the fields of qnota their display
// texts and typing rules. The cheque tool takes its keys as arguments instead and leaves a text
// file, which is read back line by line.
class FerramentasDaNota : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        for (const auto& [d, s] : {std::pair{100, "01"}, std::pair{101, "E1"}, std::pair{102, "F"}, std::pair{103, "01"},
                                   std::pair{200, "01"}})
            Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, FRETE, "
                            "TOTAL_DOC, ENTRADA_SAIDA, OPERACAOP) values (%1, '%2', '01', '00001', 2, current_date, 5, "
                            "100, 'S', 'ca')")
                        .arg(d)
                        .arg(s));
    }
    // Walks qnota to its end, so no particular invoice is current afterwards. Number and series
    // are joined, as in "100/01".
    QStringList Lista()
    {
        QStringList l;
        for (regras->qnota.First(); !regras->qnota.Eof(); regras->qnota.Next())
            l << regras->qnota.FieldByName("DOCUMENTO").AsString() + "/" + regras->qnota.FieldByName("SERIE_DOC").AsString();
        return l;
    }
};

TEST_F(FerramentasDaNota, FaixaDeNotas)
{
    // The first number has five digits where the accepted calls below pass six, and it is refused
    // before anything is listed.
    EXPECT_THROW(regras->NFSelecionaLote("12345", "000200", "01", "", {}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nota fiscal inválida!");
    regras->NFSelecionaLote("000100", "000103", "01", "", {});
    EXPECT_EQ(Lista(), (QStringList{"100/01", "101/E1", "103/01"}));   // series "F" is no invoice
    // An empty series admitted both "01" and "E1"; naming "01" drops 101/E1, and the wider range
    // brings in 200.
    regras->NFSelecionaLote("000100", "000200", "01", "01", {});
    EXPECT_EQ(Lista(), (QStringList{"100/01", "103/01", "200/01"}));
}

TEST_F(FerramentasDaNota, TextosDoCabecalhoEFreteDigitado)
{
    regras->NFSelecionaLote("000100", "000100", "01", "", {});
    regras->LigaCamposNota(regras->qnota);
    EXPECT_EQ(regras->qnota.FieldByName("OPERACAOP").DisplayText(), "Cancelada");
    EXPECT_EQ(regras->qnota.FieldByName("ENTRADA_SAIDA").DisplayText(), "Saída");
    regras->qnota.Edit();
    regras->qnota.FieldByName("ENTRADA_SAIDA").SetAsString("X");
    EXPECT_EQ(regras->qnota.FieldByName("ENTRADA_SAIDA").DisplayText(), "Desconhecido");
    regras->qnota.FieldByName("FRETE1_2").SetAsString("2");
    EXPECT_EQ(regras->qnota.FieldByName("FRETE1_2").DisplayText(), "2 - Contratação do Frete por Conta do Destinatário (FOB)");
    // SetText enters the value as the user types it, which moves the total by the difference
    // between new and old freight.
    regras->qnota.FieldByName("FRETE").SetText("10");
    EXPECT_DOUBLE_EQ(regras->qnota.FieldByName("TOTAL_DOC").AsFloat(), 105);   // 100 - 5 + 10
    EXPECT_DOUBLE_EQ(regras->qnota.FieldByName("FRETE").AsFloat(), 10);
    // Text that is not a number is refused in the assignment, with the typed word repeated in the
    // message.
    EXPECT_THROW(regras->qnota.FieldByName("DESPESAS").SetText("dez"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor dez inválido.");
    // the carrier brings its plate
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FPLACA) values ('T0001', 'RAPIDO', 'T', 'ABC1D23')");
    regras->qnota.FieldByName("TRANSPORTADORA").SetAsString("T0001");
    // The plate is kept in DATA_BALANCO, whatever the column's name suggests.
    EXPECT_EQ(regras->qnota.FieldByName("DATA_BALANCO").AsString(), "ABC1D23");
    regras->qnota.Cancel();
}

TEST_F(FerramentasDaNota, ArquivoDaImpressoraDeCheque)
{
    regras->GeraArquivoTextoImpressoraCheque("000100", "01", "01", "00001");
    QFile f(sCaminhoSistema + "MorCheque.Ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    // the outside program reads the exchange file in the Windows code page
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    // The file alternates a heading in brackets with its value. Indexes up to 13 are read below,
    // so a shorter file has to stop the test here. Empty lines were dropped in the split, and the
    // positions count the filled ones.
    ASSERT_GE(linhas.size(), 14);
    EXPECT_EQ(linhas[0], "[Banco_Dados]");
    EXPECT_EQ(linhas[2], "[Nome_Usuário]");
    EXPECT_EQ(linhas[3], IbUserName);
    EXPECT_EQ(linhas[6], "[Documento]");
    EXPECT_EQ(linhas[7], "000100");
    EXPECT_EQ(linhas[8], "[Código_Cliente]");
    EXPECT_EQ(linhas[9], "00001");
    EXPECT_EQ(linhas[10], "[Série]");
    EXPECT_EQ(linhas[11], "01");
    EXPECT_EQ(linhas[12], "[Filial]");
    EXPECT_EQ(linhas[13], "01");
}

TEST_F(FerramentasDaNota, MensagemNoCorpo)
{
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('007', 'AVISO')");
    regras->NFSelecionaLote("000100", "000100", "01", "", {});
    // Replaces the search window: true with a filled row means the user chose message 007.
    regras->PesquisaGeral = [](int, const QStringList&, QStringList& r) {
        r = {"007", "AVISO", ""};
        return true;
    };
    regras->MensagemnoCorpo1Click();
    EXPECT_EQ(Valor("select MGCODIGOCORPO from ACEM1401 where DOCUMENTO = 100").toString(), "007");
    // Returning false is a search closed without a choice. The message is then removed from the
    // invoice instead of the former 007 being kept.
    regras->PesquisaGeral = [](int, const QStringList&, QStringList&) { return false; };
    regras->MensagemnoCorpo1Click();
    // The coalesce lets a null and an empty code both count as removed.
    EXPECT_EQ(Valor("select coalesce(MGCODIGOCORPO, '') from ACEM1401 where DOCUMENTO = 100").toString(), "");
}

} // namespace ferramentas_cego
