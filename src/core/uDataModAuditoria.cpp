// Audit and integration rows (ArqLog, on Trans_up, committed at once, or the unit's inside one) and the
// error reports sent to the maker.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/net/Errors.h"
#include "platform/net/Http.h"
#include <algorithm>
#include <map>
#include <exception>
#include <vector>
#include <QDate>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QVariant>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>
#include <QCoreApplication>

namespace {

// Width of a text column as the database has it (0 when unknown), so that a cut never exceeds it.
int LarguraColuna(TdmGlobal& dm, const QString& tabela, const QString& coluna)
{
    static QMap<QString, int> cache;
    static QString banco;
    if (banco != dm.Database1.DatabaseName) {
        cache.clear();
        banco = dm.Database1.DatabaseName;
    }
    const QString chave = tabela + "." + coluna;
    if (cache.contains(chave))
        return cache[chave];
    int largura = 0;
    try {
        // a read of its own, ended at once: a write transaction left open would hold back the garbage collection
        // of every table for the rest of the session
        db::Transaction leitura(&dm.Database1, "trLarguraColuna");
        leitura.Params = QStringList{"read", "read_committed", "rec_version", "nowait"};
        db::Query q(&dm.Database1, &leitura, "quLarguraColuna");
        q.SetSQLText("select f.rdb$character_length from rdb$relation_fields rf "
                     "join rdb$fields f on (f.rdb$field_name = rf.rdb$field_source) "
                     "where rf.rdb$relation_name = :TABELA and rf.rdb$field_name = :COLUNA");
        q.ParamByName("TABELA").SetAsString(tabela);
        q.ParamByName("COLUNA").SetAsString(coluna);
        q.Open();
        largura = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        leitura.Commit();
    } catch (...) {
        largura = 0;
    }
    cache[chave] = largura;
    return largura;
}

struct ValorArqLog {
    const char* coluna;
    QVariant valor;
    int largura = 0;   // cut to this many characters (0 = not a text)
};

// One ArqLog row, committed at once on Trans_up; inside a unit it is the unit's (the row tells what the unit
// did, so it stands or falls with it: its failure reaches the unit, which goes back whole). ID_SEQUENCIA from
// Gen_ALSequencia. Outside a unit, false when it could not be written (reported).
// The insert of an ArqLog row with these columns: made once per list of names (the callers name them in the code,
// so the same list comes back with the same pointers).
const QString& TextoArqLog(const std::vector<ValorArqLog>& valores)
{
    static std::map<std::vector<const char*>, QString> textos;
    std::vector<const char*> chave;
    chave.reserve(valores.size());
    for (const ValorArqLog& v : valores)
        chave.push_back(v.coluna);
    QString& sql = textos[chave];
    if (sql.isEmpty()) {
        QStringList colunas{"ID_SEQUENCIA"}, parametros{"gen_id(Gen_ALSequencia, 1)"};
        for (const ValorArqLog& v : valores) {
            colunas << v.coluna;
            parametros << QString(":") + v.coluna;
        }
        sql = "insert into ArqLog (" + colunas.join(", ") + ")\nvalues (" + parametros.join(", ") + ")";
    }
    return sql;
}

// The width of ArqLog's column named in the code, looked up once per database.
int LarguraArqLog(TdmGlobal& dm, const char* coluna)
{
    static std::map<const char*, int> larguras;
    static QString banco;
    if (banco != dm.Database1.DatabaseName) {
        larguras.clear();
        banco = dm.Database1.DatabaseName;
    }
    const auto achada = larguras.find(coluna);
    if (achada != larguras.end())
        return achada->second;
    return larguras[coluna] = LarguraColuna(dm, "ARQLOG", coluna);
}

bool InsereArqLog(TdmGlobal& dm, const QString& rotina, const std::vector<ValorArqLog>& valores)
{
    const QString& sql = TextoArqLog(valores);
    try {
        // inside a unit the row is one statement of the unit's transaction: a statement that fails leaves
        // nothing of itself, so it needs no savepoint of its own
        const auto grava = [&](db::Transaction& tr) {
            db::Query& q = dm::ComandoDoModulo(dm, sql, tr);
            for (const ValorArqLog& v : valores) {
                db::Param& p = q.ParamByName(v.coluna);
                if (v.largura > 0) {
                    int largura = v.largura;
                    const int doBanco = LarguraArqLog(dm, v.coluna);
                    if (doBanco > 0)
                        largura = std::min(largura, doBanco);
                    p.SetAsString(v.valor.toString().left(largura));
                } else if (v.valor.typeId() == QMetaType::QDate) {
                    p.SetAsDate(v.valor.toDate());
                } else if (v.valor.typeId() == QMetaType::QTime) {
                    p.SetAsTime(v.valor.toTime());
                } else {
                    p.SetValue(v.valor);
                }
            }
            q.ExecSQL();
        };
        if (dm.EmUnidade()) {
            Log("[TdmGlobal.GravaLog]", "SP_ARQLOG na unidade");
            grava(dm.IBTransaction1);
        } else
            dm.GravaComitando("SP_ARQLOG", grava);
        return true;
    } catch (const std::exception& e) {
        if (dm.EmUnidade())
            throw;
        TratarExcecaoBanco(rotina, e, sql);
        return false;
    }
}

QString LiteralCampo(const db::Field& f)
{
    if (f.IsNull())
        return "null";
    if (f.IsNumeric())
        return ValueToSQL(f.AsFloat());
    if (f.IsDateTime())
        return DateToSQL(f.AsDate(), iDialetoDB);
    return StrToSQL(f.AsString());
}

} // namespace

bool TdmGlobal::GravaLog(const QString& usuario, const QString& acao, const QString& observacao,
                         const QString& tabela, const QDate& data, const QTime& hora)
{
    return InsereArqLog(*this, "GravaLog",
                 {{"USUARIO", usuario, 30}, {"ACAO", acao, 500}, {"OBSERVACAO", observacao, 500},
                  {"TABELA", tabela, 15}, {"DATA", data}, {"HORA", hora}});
}

namespace {

// The module's own active window as a picture beside the program; "" when there is none.
QString CapturaTela()
{
    QWidget* w = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
    if (!w)
        return {};
    const QDateTime agora = QDateTime::currentDateTime();
    const QString pasta = PastaTraces() + "SqlQuery/" + agora.toString("yyyy_MM_dd");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + '/' + agora.toString("HHmmsszzz") + ".jpg";
    if (!w->grab().save(arquivo, "JPG"))
        return {};
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    return arquivo;
}

} // namespace

void GravaLinhaExcecao(db::Query& q, db::Transaction& t, const LinhaExcecao& l)
{
    QStringList colunas{"EXCPROCEDIMENTO", "EXCEXCECAO", "EXCUSUARIO", "EXCDATA", "EXCFILIAL"};
    QStringList valores{":EXCPROCEDIMENTO", ":EXCEXCECAO", "current_user", "current_timestamp", ":EXCFILIAL"};
    if (l.temColunasMaquina) {
        colunas << "EXCUSERMAQUINA" << "EXCMAQUINA";
        valores << ":EXCUSERMAQUINA" << ":EXCMAQUINA";
    }
    if (l.temColunaVersao) {
        colunas << "EXCVERSAOSISTEMA";
        valores << ":EXCVERSAOSISTEMA";
    }
    if (l.temColunaPrint) {
        colunas << "EXCPRINT";
        valores << ":EXCPRINT";
    }
    try {
        q.Close();
        q.SetTransaction(&t);
        q.SetSQLText("insert into ARQLOGEXCEPT\n  (" + colunas.join(", ") + ")\nvalues\n  (" + valores.join(", ") + ")");
        // cut to the columns' sizes: a long name must not cost the row
        q.ParamByName("EXCPROCEDIMENTO").SetAsString(l.rotina.left(80));
        q.ParamByName("EXCEXCECAO").SetAsBlob(l.excecao);
        q.ParamByName("EXCFILIAL").SetAsString(l.filial.left(2));
        if (l.temColunasMaquina) {
            q.ParamByName("EXCUSERMAQUINA").SetAsString(l.userMaquina.left(80));
            q.ParamByName("EXCMAQUINA").SetAsString(l.maquina.left(80));
        }
        if (l.temColunaVersao) {
            if (l.versaoSistema.isValid())
                q.ParamByName("EXCVERSAOSISTEMA").SetAsDateTime(l.versaoSistema);
            else
                q.ParamByName("EXCVERSAOSISTEMA").Clear();
        }
        if (l.temColunaPrint) {
            if (l.print.isEmpty())
                q.ParamByName("EXCPRINT").Clear();
            else
                q.ParamByName("EXCPRINT").SetAsBlob(l.print);
        }
        if (!t.InTransaction())
            t.StartTransaction();
        q.ExecSQL();
        t.Commit();
    } catch (...) {
        try {
            if (t.InTransaction())
                t.Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TdmGlobal::GravaLogExcecao(const QString& rotina, const QStringList& excecao)
{
    LinhaExcecao l;
    if (ParamEmpresa("UGTIRAPRINT").toUpper().startsWith('S'))
        l.print = CapturaTela().toUtf8();
    l.rotina = rotina;
    l.excecao = excecao.join("\r\n").toUtf8();
    l.filial = FilialAtual();
    l.userMaquina = Get_Nome_Computador();
    l.maquina = NomeUsuarioSistema();
    l.versaoSistema = dm::DataArquivoModulo();
    GravaLinhaExcecao(QuTransUpExec, Trans_up, l);
}

void TdmGlobal::GravaLogComChave(const QString& usuario, const QString& acao, const QString& observacao,
                                 const QString& tabela, const QDate& data, const QTime& hora, const QString& chave)
{
    InsereArqLog(*this, "GravaLogComChave",
                 {{"USUARIO", usuario, 30}, {"ACAO", acao, 500}, {"OBSERVACAO", observacao, 500},
                  {"TABELA", tabela, 15}, {"DATA", data}, {"HORA", hora}, {"CHAVE", chave, 50}});
}

void TdmGlobal::GravaLogComChaveFuncao(const QString& usuario, const QString& acao, const QString& observacao,
                                       const QString& tabela, const QDate& data, const QTime& hora,
                                       const QString& chave, const QString& funcao, const QString& idFuncao)
{
    InsereArqLog(*this, "GravaLogComChaveFuncao",
                 {{"USUARIO", usuario, 30}, {"ACAO", acao, 50}, {"OBSERVACAO", observacao, 50},
                  {"TABELA", tabela, 15}, {"DATA", data}, {"HORA", hora}, {"CHAVE", chave, 150},
                  {"ID_FUNCAO", idFuncao, 1}, {"FUNCAO", funcao, 50}});
}

void TdmGlobal::MontaChavePrimariaExcluida(QString& chave, db::DataSet& ds)
{
    if (ParamEmpresa("UGUTILIZAINTEGRA") != "S") {
        chave.clear();
        return;
    }
    if (ds.State() == db::DataSetState::dsInsert)
        return;
    QStringList partes;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        if (f.Required && f.Kind == db::FieldKind::fkData)
            partes << f.FieldName + "=" + LiteralCampo(f);
    }
    chave = partes.join(" and ");
    if (chave.size() < 5)
        chave.clear();
}

void TdmGlobal::GravaChavePrimariaExcluida(QString& chave, const QString& tabela)
{
    const QString tag = "[TdmGlobal.GravaChavePrimariaExcluida]";
    if (ParamEmpresa("UGUTILIZAINTEGRA") != "S" || chave.isEmpty() || chave.startsWith(' ')) {
        Log(tag, "UGUTILIZAINTEGRA<>\"S\"");
        return;
    }
    try {
        ConfirmaRetendo();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GravaChavePrimariaExcluida", e);
        return;
    }
    InsereArqLog(*this, "GravaChavePrimariaExcluida",
                 {{"TABELA", tabela, 15}, {"INSTRUCAOSQL", chave, 150}, {"HORA", QTime::currentTime()}});
    chave.clear();
}

void TdmGlobal::GravaTrocaChavePrimariaAcem14it(const QString&, const QString& tabela)
{
    if (ParamEmpresa("UGUTILIZAINTEGRA") != "S" || !d->chavesItens)
        return;
    for (QString chave : d->chavesItens())
        GravaChavePrimariaExcluida(chave, tabela);
}

QString TdmGlobal::EnderecoLogWeb() { return dm::Configuracao("LogWeb/Endereco", QString()).toString().trimmed(); }

void TdmGlobal::LogWeb(const QString& origem, const QString& mensagem, int codigo)
{
    TraceScope t("[dmGlobal.LogWeb]");
    QString endereco = EnderecoLogWeb();
    if (endereco.isEmpty()) {
        t(QStringLiteral("Endereço de envio não configurado"));
        return;
    }
    try {
        QString cnpj = ParamEmpresa("CICCGC").trimmed();
        if (cnpj.isEmpty() && Database1.Connected())
            cnpj = CarregaDado("first 1 CICCGC", "EA", "order by CODIGO").trimmed();
        QString texto = mensagem;
        texto.replace("\r\n", "|").replace('\r', '|').replace('\n', '|');
        texto = texto.left(1000);
        const QString versao = "(Versao:" + dm::DataArquivoModulo().toString("dd/MM/yyyy hh:mm") + ")";
        const QString codigoErro = codigo != 0 ? QString::number(codigo) + " " + versao : versao;
        // every value percent-encoded: "&", "#" or accents in a message must not break the query
        auto par = [](const char* chave, const QString& valor) {
            return QString(chave) + "=" + QString::fromLatin1(QUrl::toPercentEncoding(valor));
        };
        endereco.replace(' ', "%20");
        const QString url = endereco + (endereco.contains('?') ? "&" : "?") +
                            QStringList{par("CNPJ", cnpj), par("ID", origem), par("USUARIO", IbUserName),
                                        par("MENSAGEM", texto), par("CODIGO_ERRO", codigoErro)}
                                .join('&');
        t(url);
        net::HttpOptions opcoes;
        opcoes.connectTimeoutMs = 4000;
        opcoes.readTimeoutMs = 1000;
        opcoes.readBody = false;   // the reply is not read
        net::HttpGet(url, opcoes);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("dmGlobal.LogWeb", e, "logWEB");
    }
}
