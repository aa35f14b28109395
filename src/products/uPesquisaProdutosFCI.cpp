// The FCI file (Ficha de Conteúdo de Importação) of the products of the search result that hold foreign
// components: the records as a table of lines, one file per product.
#include "products/uPesquisaProdutos.h"
#include "products/uPesquisaProdutosInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "shared/uGlobal.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Builds the FCI text of one product, writes it to a file, and repeats this over the rows of the
// current search result. The menu handler calls GerarFCI per row; GerarFCI takes its text from
// LinhasFCI, and an empty list or path means that the product does not qualify. Both statements in
// LinhasFCI embed this origin list, so the count and the sum look at the same components. They run
// on the shared queries quAux and quExec, closing whatever those held.
const char* const origensEstrangeiras = "('1', '2', '6', '7')";

QString Empresa(const char* campo) { return dmGlobal->ParamEmpresa(campo).trimmed(); }
// Keeps the number's punctuation and drops only plain spaces; the records carry this form, while
// the file name takes DigitosCNPJ.
QString CNPJArquivo()
{
    QString r;
    for (const QChar ch : RemoveAcento(Empresa("CICCGC")))
        if (ch != ' ')
            r += ch;
    return r;
}
QString DigitosCNPJ()
{
    QString r;
    for (const QChar ch : Empresa("CICCGC"))
        if (ch.isDigit())
            r += ch;
    return r;
}
QString Numero(double v) { return db::FormatFloat("##############0.##", v); }

// One record: its type and fields joined by "|".
QString Registro(const QStringList& campos) { return campos.join('|'); }

} // namespace

QString PastaFCI() { return sCaminhoSistema + "FCI/"; }

QStringList LinhasFCI(const QString& produto)
{
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select P.CODIGO, P.OUTRO_CODIGO, P.DESCRICAO, P.CLASSIFICACAO_FISCAL, P.PCO_VENDA, P.UNIDADE_MEDIDA, "
                 "(select count(*) from AGPC03CM CM join ACEC1101 C on (C.CODIGO = CM.CMCODIGO) where CM.PRCODIGO = "
                 "P.CODIGO and C.PRORIGEMFISCAL in " + QString(origensEstrangeiras) + ") as ESTRANGEIROS "
                 "from ACEC1101 P where P.CODIGO = :PRODUTO");
    q.ParamByName("PRODUTO").SetValue(produto);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Pesquisa por Produto", GetSQLtextComParametros(q, true), false, "Confirmação");
    q.Open();
    // Eof covers an unknown product code; a count below one covers a product with no component of
    // the listed origins.
    if (q.Eof() || q.FieldByName("ESTRANGEIROS").AsInteger() < 1) {
        q.Close();
        return {};
    }
    const QString descricao = q.FieldByName("DESCRICAO").AsString();
    const QString ncm = q.FieldByName("CLASSIFICACAO_FISCAL").AsString();
    const QString gtin = q.FieldByName("OUTRO_CODIGO").AsString();
    const QString unidade = q.FieldByName("UNIDADE_MEDIDA").AsString();
    const double saida = q.FieldByName("PCO_VENDA").AsFloat();
    q.Close();

    db::Query& c = dmGlobal->quExec;
    c.Close();
    c.SetSQLText("select CM.CMVALOR, CM.CMQUANTIDADE, CM.CMTOTAL from AGPC03CM CM join ACEC1101 C on (C.CODIGO = "
                 "CM.CMCODIGO) where CM.PRCODIGO = :PRODUTO and C.PRORIGEMFISCAL in " + QString(origensEstrangeiras));
    c.ParamByName("PRODUTO").SetValue(produto);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Pesquisa por Composição", GetSQLtextComParametros(c, true), false, "Confirmação");
    c.Open();
    double parcela = 0;
    int linhasComposicao = 0;
    // Unit value times quantity, summed: 10.00 x 2 and 5.00 x 1 give 25.00, which against a sale
    // price of 100.00 makes a content of 25 percent. A sale price of zero skips the division
    // below.
    for (; !c.Eof(); c.Next(), ++linhasComposicao)
        parcela += c.FieldByName("CMVALOR").AsFloat() * c.FieldByName("CMQUANTIDADE").AsFloat();
    c.Close();
    if (linhasComposicao == 0)
        return {};
    // the FCI's own definition: the imported parcel over the interstate exit value
    const QString conteudo = saida == 0 ? QString("0,00") : Numero(parcela * 100 / saida);

    const QString cnpj = CNPJArquivo();
    const QString nome = RemoveAcento(Empresa("NOME"));
    const int registros5020 = 1;
    return {
        Registro({"0000", cnpj, nome, "1.0"}),
        Registro({"0001", "Texto em caracteres UTF-8: (dígrafo BR)'ção',(dígrafo espanhol-enhe)'ñ',(trema)'Ü',(ordinais)'ªº',(ligamento s+z alemão)'ß'."}),
        Registro({"0010", cnpj, nome, Empresa("INSC_EST"), RemoveAcento(Empresa("ENDERECO")), Empresa("CEP"),
                  RemoveAcento(Empresa("CIDADE")), Empresa("ESTADO")}),
        Registro({"0990", "4"}),
        "5001",
        Registro({"5020", descricao, ncm, produto, gtin, unidade, db::FormatFloat("", saida), Numero(parcela), conteudo}),
        Registro({"5990", QString::number(2 + registros5020)}),
        "9001",
        Registro({"9900", "0000", "1"}),
        Registro({"9900", "0010", "1"}),
        Registro({"9900", "5020", QString::number(registros5020)}),
        Registro({"9990", "5"}),
        Registro({"9999", QString::number(12 + registros5020)}),
    };
}

QString GerarFCI(const QString& produto)
{
    const QStringList linhas = LinhasFCI(produto);
    // Returns before the folder is created, so a product that does not qualify leaves nothing on
    // disk.
    if (linhas.isEmpty())
        return {};
    QDir().mkpath(PastaFCI());
    // only the CNPJ's digits name the file; a name taken in the same second gets "_2", "_3" ...
    const QString base = PastaFCI() + DigitosCNPJ() + "_" +
                         QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");
    QString arquivo = base + ".txt";
    for (int n = 2; QFile::exists(arquivo); ++n)
        arquivo = base + "_" + QString::number(n) + ".txt";
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::EDatabaseError(f.errorString());
    // Every line ends in CR LF, the last one included; the file is opened without text mode, so Qt
    // does not translate the line ends.
    f.write((linhas.join("\r\n") + "\r\n").toUtf8());
    f.close();
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Caminho do Arquivo", arquivo, false, "Confirmação");
    return arquivo;
}

void TfmPesquisaProdutos::miGerarFCIClick()
{
    db::Query& q = quConsulta();
    if (!q.Active())
        return;
    ui::BusyCursor ampulheta;
    bool gerada = false;
    ui::ProgressWindow& p = ui::progress();
    q.DisableControls();
    // Declared outside the try so that the error message can name the product in hand; still empty
    // if the failure comes before the first row.
    QString produto;
    try {
        // Fetches all rows before RecordCount is read, so that the progress total covers the whole
        // result.
        q.FetchAll();
        const int n = q.RecordCount();
        p.Start(n, "Aguarde. Calculando " + QString::number(n) + " itens... ");
        int i = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            produto = q.FieldByName("CODIGOPROD").AsString();
            if (!GerarFCI(produto).isEmpty())
                gerada = true;
            p.Step("Aguarde. Verificando produtos " + QString::number(++i) + " de " + QString::number(n));
        }
    } catch (const db::EAbort&) {
        // An abort is passed on without a message, once the progress window and the controls are
        // restored.
        p.Finish();
        q.EnableControls();
        throw;
    } catch (const std::exception& e) {
        p.Finish();
        q.EnableControls();
        if (gerada)
            MostraAviso("Os arquivos se encontram em " + PastaFCI());
        MostraErro("Não foi possível gerar a FCI do produto " + produto + ".\n" + QString::fromUtf8(e.what()));
    }
    p.Finish();
    q.EnableControls();
    if (gerada)
        MostraAviso("Os arquivos se encontram em " + PastaFCI());
}
